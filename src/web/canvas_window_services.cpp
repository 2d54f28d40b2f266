#include "web/canvas_window_services.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "drawing/pen_stroke.h"
#include "drawing/straight_segment.h"
#include "web/page_numbers.h"

// The page's script hands its view object to the module as Module.view.
// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(void, optica_js_cls, (), { Module["view"].cls(); });
EM_JS(void, optica_js_clear_below, (int deviceY), { Module["view"].clearBelow(deviceY); });
EM_JS(double, optica_js_ratio, (), { return Module["view"].ratio(); });
EM_JS(void, optica_js_fill, (int x, int y, int width, int height, int rgb),
      { Module["view"].fill(x, y, width, height, rgb); });
EM_JS(void, optica_js_line,
      (double fromX, double fromY, double toX, double toY, double dot, int point, int rgb),
      { Module["view"].line(fromX, fromY, toX, toY, dot, point != 0, rgb); });
EM_JS(void, optica_js_print, (float x, float y, int rgb, const char* text, int length),
      { Module["view"].print(x, y, rgb, HEAPU8.subarray(text, text + length)); });
EM_JS(void, optica_js_cursor, (int shape), { Module["view"].cursor(shape); });
EM_JS(int, optica_js_is_checked, (int item), { return Module["view"].isChecked(item) ? 1 : 0; });
EM_JS(void, optica_js_set_checked, (int item, int checked),
      { Module["view"].setChecked(item, checked != 0); });
// NOLINTEND

namespace optica {

namespace {

int Packed(Rgb c)
{
    return (c.r << 16) | (c.g << 8) | c.b;
}

}  // namespace

void CanvasWindowServices::Cls()
{
    // Every redraw starts here: the canvas' ratio of the moment holds for all of it.
    ratio_ = optica_js_ratio();
    optica_js_cls();
}

void CanvasWindowServices::ClearBelow(float y)
{
    // From a whole device pixel, as the lines along rows end on one.
    optica_js_clear_below(static_cast<int>(std::lround(y * ratio_)));
}

void CanvasWindowServices::Line(float x1, float y1, float x2, float y2)
{
    Line(x1, y1, x2, y2, fore_);
}

void CanvasWindowServices::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    if (style_ == DrawStyle::Solid) {
        // On the device pixels that the desktop sets, so that it is as sharp.
        if (const auto pixels = StraightSegmentPixels(x1, y1, x2, y2, ratio_)) {
            optica_js_fill(pixels->x, pixels->y, pixels->width, pixels->height, Packed(colour));
            return;
        }
    }
    const PenStroke stroke = PenStrokeOf(x1, y1, x2, y2, style_);
    optica_js_line(stroke.fromX, stroke.fromY, stroke.toX, stroke.toY, stroke.dot,
                   stroke.point ? 1 : 0, Packed(colour));
}

void CanvasWindowServices::Print(std::string_view utf8Text)
{
    optica_js_print(textX_, textY_, Packed(fore_), utf8Text.data(),
                    static_cast<int>(utf8Text.size()));
}

void CanvasWindowServices::SetMousePointer(MousePointer shape)
{
    pointer_ = shape;
    optica_js_cursor(CursorNumber(shape));
}

bool CanvasWindowServices::IsChecked(MenuOption item) const
{
    return optica_js_is_checked(MenuItemNumber(item)) != 0;
}

void CanvasWindowServices::SetChecked(MenuOption item, bool checked)
{
    optica_js_set_checked(MenuItemNumber(item), checked ? 1 : 0);
}

}  // namespace optica

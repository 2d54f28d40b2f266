// The WebAssembly program: main() draws the first scene; the page's script
// calls the exported functions below for its events.
#include <emscripten/emscripten.h>

#include "web/bench_page.h"
#include "web/canvas_window_services.h"
#include "web/page_numbers.h"
#include "web/page_scene.h"
#include "web/page_words.h"

namespace {

optica::CanvasWindowServices services;
optica::BenchPage page(services);

}  // namespace

extern "C" {

// kind: optica::MouseKind, optica::PenKind or optica::TouchKind.
// x, y: the pointer's place on the bench in client pixels, unrounded.
EMSCRIPTEN_KEEPALIVE void optica_pointer_down(int kind, double x, double y)
{
    page.PointerDown(optica::PointerKindOf(kind), x, y);
}

EMSCRIPTEN_KEEPALIVE void optica_pointer_move(int kind, double x, double y)
{
    page.PointerMove(optica::PointerKindOf(kind), x, y);
}

EMSCRIPTEN_KEEPALIVE void optica_pointer_up()
{
    page.PointerUp();
}

// item: one of optica's *Item numbers (page_numbers.h); any other number does nothing.
EMSCRIPTEN_KEEPALIVE void optica_toggle(int item)
{
    if (const auto option = optica::MenuOptionOf(item)) {
        page.Toggle(*option);
    }
}

EMSCRIPTEN_KEEPALIVE void optica_paint()
{
    page.Paint();
}

// handle: 0 object, 1 its tip, 2 lens, 3 focal point, 4 axis (HandleOrder);
// key: a slider's key by the script's number (optica::SliderKeyOf); shift
// not 0 with Shift held. Other numbers do nothing.
EMSCRIPTEN_KEEPALIVE void optica_key(int handle, int key, int shift)
{
    const auto h = optica::HandleByNumber(handle);
    const auto k = optica::SliderKeyOf(key);
    if (h && k) {
        page.PressKey(*h, *k, shift != 0);
    }
}

// The handle's slider set to `value`, as a screen reader sets it.
EMSCRIPTEN_KEEPALIVE void optica_set_value(int handle, double value)
{
    if (const auto h = optica::HandleByNumber(handle)) {
        page.SetValue(*h, value);
    }
}

// Hands the page each handle's slider and box (view.handle) and, with `scene` not 0,
// the scene in words (view.describe, view.announce): the page asks for the
// values on every key step, for the scene when a drag, a key step or a toggle
// has ended.
EMSCRIPTEN_KEEPALIVE void optica_tell(int scene)
{
    optica::TellPageInWords(page, scene != 0);
}

// Opens the scene of the link that the page holds (view.opening, `length`
// bytes of UTF-8: the address's fragment); a link that fails opens the
// start-up scene and hands the page its message (view.linkProblem).
EMSCRIPTEN_KEEPALIVE void optica_open_link(int length)
{
    optica::OpenPageLink(page, length);
}

// The start-up scene again, as when the address's fragment is emptied.
EMSCRIPTEN_KEEPALIVE void optica_open_start()
{
    page.OpenStartScene();
}

// Hands the page the link's text for the scene now, or null (view.link).
EMSCRIPTEN_KEEPALIVE void optica_link()
{
    optica::TellPageLink(page);
}

// Draws the scene without the hint through the window services, which the
// page points at its picture's canvas for the call.
EMSCRIPTEN_KEEPALIVE void optica_draw_picture()
{
    page.DrawPicture();
}

// Hands the page the scene as an SVG document (view.svg).
EMSCRIPTEN_KEEPALIVE void optica_picture_svg()
{
    optica::TellPageSvg(page);
}

EMSCRIPTEN_KEEPALIVE void optica_quit()
{
    page.Quit();
}

}  // extern "C"

int main()
{
    page.Load();
    return 0;
}

#include "web/page_words.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>

#include "bench/client_area.h"
#include "interaction/handle_box.h"
#include "interaction/handle_label.h"
#include "interaction/handle_slider.h"

// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(void, optica_js_describe, (const char* text, int length),
      { Module["view"].describe(HEAPU8.subarray(text, text + length)); });
EM_JS(void, optica_js_announce, (const char* text, int length),
      { Module["view"].announce(HEAPU8.subarray(text, text + length)); });
EM_JS(void, optica_js_handle,
      (int index, const char* name, int nameLength, const char* text, int textLength, double value,
       double min, double max, int vertical, double x, double y, double width, double height),
      {
          Module["view"].handle(index, HEAPU8.subarray(name, name + nameLength),
                                HEAPU8.subarray(text, text + textLength),
                                {value : value, min : min, max : max, vertical : vertical != 0},
                                [ x, y, width, height ]);
      });
// NOLINTEND

namespace optica {

void TellPageInWords(BenchPage& page, bool scene, double leastBox)
{
    if (scene) {
        const SceneNews news = page.Tell();
        if (news.wholeChanged) {
            optica_js_describe(news.whole.data(), static_cast<int>(news.whole.size()));
        }
        if (!news.change.empty()) {
            optica_js_announce(news.change.data(), static_cast<int>(news.change.size()));
        }
    }
    const BenchState& s = page.state();
    for (std::size_t i = 0; i < HandleOrder.size(); ++i) {
        const Handle h = HandleOrder[i];
        const std::string_view name = HandleName(h);
        const std::string text = HandleValue(s, h);
        const SliderBounds bounds = BoundsOf(s, h);
        const Box box = BoxOf(s, h, ClientWidth, ClientHeight, leastBox);
        optica_js_handle(static_cast<int>(i), name.data(), static_cast<int>(name.size()),
                         text.data(), static_cast<int>(text.size()), SliderValue(s, h), bounds.min,
                         bounds.max, OrientationOf(h) == Orientation::Vertical ? 1 : 0, box.x,
                         box.y, box.width, box.height);
    }
}

}  // namespace optica

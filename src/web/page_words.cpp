/*
 * Hands the page's script the bench in words and numbers through small JavaScript functions. Texts
 * cross as a pointer and a byte count, and the script gets a view of the program's own memory, not
 * a copy, so it has to decode the bytes before it returns. TellPageInWords sends the scene's words
 * first, when asked to, then the strip, then the handles one by one.
 */
#include "web/page_words.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>

#include "bench/client_area.h"
#include "bench/measurements.h"
#include "bench/scene_facts.h"
#include "interaction/exercise_handles.h"
#include "interaction/handle_box.h"
#include "interaction/handle_label.h"
#include "interaction/handle_slider.h"

// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(void, optica_js_describe, (const char* text, int length),
      { Module["view"].describe(HEAPU8.subarray(text, text + length)); });
EM_JS(void, optica_js_announce, (const char* text, int length),
      { Module["view"].announce(HEAPU8.subarray(text, text + length)); });
// Flags cross as ints and become JavaScript booleans here. The box goes as one array, so the
// script depends on its order: x, y, width, height.
EM_JS(void, optica_js_handle,
      (int index, const char* name, int nameLength, const char* text, int textLength, double value,
       double min, double max, int vertical, int readOnly, int shown, double x, double y,
       double width, double height),
      {
          Module["view"].handle(index, HEAPU8.subarray(name, name + nameLength),
                                HEAPU8.subarray(text, text + textLength), {
                                    value : value,
                                    min : min,
                                    max : max,
                                    vertical : vertical != 0,
                                    readOnly : readOnly != 0,
                                    shown : shown != 0
                                },
                                [ x, y, width, height ]);
      });
EM_JS(void, optica_js_strip, (const char* text, int length),
      { Module["view"].strip(HEAPU8.subarray(text, text + length)); });
// NOLINTEND

namespace optica {

void TellPageInWords(BenchPage& page, bool scene, double leastBox)
{
    if (scene) {
        const SceneNews news = page.Tell();
        // The two are tested apart, so a call may send either, both or neither.
        if (news.wholeChanged) {
            optica_js_describe(news.whole.data(), static_cast<int>(news.whole.size()));
        }
        if (!news.change.empty()) {
            optica_js_announce(news.change.data(), static_cast<int>(news.change.size()));
        }
    }
    const BenchState& s = page.state();
    const Exercise& ex = page.exercise();
    const SceneOptions options = page.Options();
    // The strip's lines as the page's own text, one a line; none without it.
    std::string strip;
    if (options.mesures) {
        for (const std::string& line :
             MeasurementLines(FactsOf(s, options), page.ImageHiddenNow())) {
            // The newline goes before each line but the first, so none is left over at the end.
            strip += (strip.empty() ? "" : "\n") + line;
        }
    }
    // Sent even when empty: that is how the script can learn that the strip is off.
    optica_js_strip(strip.data(), static_cast<int>(strip.size()));
    // The index sent is the place in this array, not the Handle's own value.
    for (std::size_t i = 0; i < HandleOrderWithMarker.size(); ++i) {
        const Handle h = HandleOrderWithMarker[i];
        const std::string_view name = HandleName(h);
        // A new string each round, destroyed at the end of it: the view of its bytes is good only
        // during the call below.
        const std::string text = HandleValue(s, ex, h, options.mesures);
        const SliderBounds bounds = BoundsOf(s, ex.fixed, h);
        const Box box = BoxOf(s, ex, h, ClientWidth, ClientHeight, leastBox);
        // The marker is a handle only while "Predicció" is on; a screen
        // reader sets no value on it, which has two, nor on a fixed handle.
        optica_js_handle(static_cast<int>(i), name.data(), static_cast<int>(name.size()),
                         text.data(), static_cast<int>(text.size()), SliderValue(s, h), bounds.min,
                         bounds.max, OrientationOf(h) == Orientation::Vertical ? 1 : 0,
                         IsReadOnly(ex.fixed, h) ? 1 : 0, page.Reaches(h) ? 1 : 0, box.x, box.y,
                         box.width, box.height);
    }
}

}  // namespace optica

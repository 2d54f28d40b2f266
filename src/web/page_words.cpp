#include "web/page_words.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>

#include "interaction/handle_label.h"

// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(void, optica_js_describe, (const char* text, int length),
      { Module["view"].describe(HEAPU8.subarray(text, text + length)); });
EM_JS(void, optica_js_announce, (const char* text, int length),
      { Module["view"].announce(HEAPU8.subarray(text, text + length)); });
EM_JS(void, optica_js_handle,
      (int index, const char* name, int nameLength, const char* value, int valueLength,
       double number),
      {
          Module["view"].handle(index, HEAPU8.subarray(name, name + nameLength),
                                HEAPU8.subarray(value, value + valueLength), number);
      });
// NOLINTEND

namespace optica {

void TellPageInWords(BenchPage& page, bool scene)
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
    for (std::size_t i = 0; i < HandleOrder.size(); ++i) {
        const Handle h = HandleOrder[i];
        const std::string_view name = HandleName(h);
        const std::string value = HandleValue(page.state(), h);
        optica_js_handle(static_cast<int>(i), name.data(), static_cast<int>(name.size()),
                         value.data(), static_cast<int>(value.size()),
                         HandleNumber(page.state(), h));
    }
}

}  // namespace optica

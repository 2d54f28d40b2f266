/*
 * Passes text between the bench page and the script's view as an address and a byte count in the
 * module's memory. What the script receives is a window on those bytes, not a copy, and the
 * strings here are gone when each function returns, so the view has to decode or copy them during
 * the call.
 */
#include "web/page_scene.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "bench/scene_link.h"

// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(void, optica_js_opening, (char* out, int length),
      { HEAPU8.set(Module["view"].opening.subarray(0, length), out); });
EM_JS(void, optica_js_link_problem, (const char* text, int length),
      { Module["view"].linkProblem(HEAPU8.subarray(text, text + length)); });
EM_JS(void, optica_js_link, (const char* text, int length),
      { Module["view"].link(text ? HEAPU8.subarray(text, text + length) : null); });
EM_JS(void, optica_js_svg, (const char* text, int length),
      { Module["view"].svg(HEAPU8.subarray(text, text + length)); });
EM_JS(void, optica_js_verdict, (const char* text, int length),
      { Module["view"].verdict(HEAPU8.subarray(text, text + length)); });
// NOLINTEND

namespace optica {

void OpenPageLink(BenchPage& page, int length)
{
    // No more is copied in than a link can hold: a longer one fails on its
    // length alone, however long the address the page was given.
    const auto wanted = static_cast<std::size_t>(std::max(length, 0));
    // One byte over the limit is enough to keep an overlong link overlong: were the limit 100,
    // 5000 bytes would arrive as 101. A negative length has become 0 by now.
    std::string link(std::min(wanted, SceneLinkMaxLength + 1), '\0');
    optica_js_opening(link.data(), static_cast<int>(link.size()));
    if (const std::optional<std::string> problem = page.OpenLink(link)) {
        optica_js_link_problem(problem->data(), static_cast<int>(problem->size()));
    }
}

void TellPageLink(const BenchPage& page)
{
    if (const std::optional<std::string> link = page.Link()) {
        optica_js_link(link->data(), static_cast<int>(link->size()));
    } else {
        // A null address is 0, which JavaScript takes as false, so the view gets null rather than
        // an empty array.
        optica_js_link(nullptr, 0);
    }
}

void TellPageSvg(const BenchPage& page)
{
    const std::string svg = page.PictureSvg();
    optica_js_svg(svg.data(), static_cast<int>(svg.size()));
}

void CheckPagePrediction(BenchPage& page)
{
    if (const std::optional<std::string> verdict = page.Check()) {
        optica_js_verdict(verdict->data(), static_cast<int>(verdict->size()));
    }
}

}  // namespace optica

// The WebAssembly program: main() draws the first scene; the page's script
// calls the exported functions below for its events.
#include <emscripten/emscripten.h>

#include <cstddef>

#include "web/bench_page.h"
#include "web/canvas_window_services.h"
#include "web/page_numbers.h"
#include "web/page_words.h"

namespace {

optica::CanvasWindowServices services;
optica::BenchPage page(services);

}  // namespace

extern "C" {

// kind: optica::MouseKind, optica::PenKind or optica::TouchKind.
EMSCRIPTEN_KEEPALIVE void optica_pointer_down(int kind, float x, float y)
{
    page.PointerDown(optica::PointerKindOf(kind), x, y);
}

EMSCRIPTEN_KEEPALIVE void optica_pointer_move(int kind, float x, float y)
{
    page.PointerMove(optica::PointerKindOf(kind), x, y);
}

EMSCRIPTEN_KEEPALIVE void optica_pointer_up()
{
    page.PointerUp();
}

// item: optica::TramaItem or optica::FeixosItem.
EMSCRIPTEN_KEEPALIVE void optica_toggle(int item)
{
    page.Toggle(optica::MenuOptionOf(item));
}

EMSCRIPTEN_KEEPALIVE void optica_paint()
{
    page.Paint();
}

// handle: 0 object, 1 its tip, 2 lens, 3 focal point, 4 axis; step in pixels
// along x, or along y downward for the tip and the axis.
EMSCRIPTEN_KEEPALIVE void optica_key_step(int handle, float step)
{
    if (handle >= 0 && handle < static_cast<int>(optica::HandleOrder.size())) {
        page.KeyStep(optica::HandleOrder[static_cast<std::size_t>(handle)], step);
    }
}

// Hands the page the handles' values (view.handle) and, with `scene` not 0,
// the scene in words (view.describe, view.announce): the page asks for the
// values on every key step, for the scene when a drag, a key step or a toggle
// has ended.
EMSCRIPTEN_KEEPALIVE void optica_tell(int scene)
{
    optica::TellPageInWords(page, scene != 0);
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

// The WebAssembly program: main() draws the first scene; the page's script
// calls the exported functions below for its events.
#include <emscripten/emscripten.h>

#include "web/bench_page.h"
#include "web/canvas_window_services.h"
#include "web/page_numbers.h"

namespace {

optica::CanvasWindowServices services;
optica::BenchPage page(services);

}  // namespace

extern "C" {

// kind: 0 mouse, 1 pen, 2 touch.
EMSCRIPTEN_KEEPALIVE void optica_pointer_down(int kind, float x, float y)
{
    page.PointerDown(static_cast<optica::PointerKind>(kind), x, y);
}

EMSCRIPTEN_KEEPALIVE void optica_pointer_move(float x, float y)
{
    page.PointerMove(x, y);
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

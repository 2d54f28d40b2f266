#include "web/bench_page.h"

#include "drawing/draw_bench.h"
#include "interaction/pointer_input.h"

namespace optica {

BenchPage::BenchPage(WindowServices& w) : w_(w) {}

void BenchPage::Load()
{
    if (ended_) {
        return;
    }
    InitBench(state_);
    DrawBench(state_, w_);
}

void BenchPage::Paint()
{
    if (!ended_) {
        DrawBench(state_, w_);
    }
}

void BenchPage::PointerDown(PointerKind kind, float x, float y)
{
    if (!ended_) {
        optica::PointerDown(state_, w_, kind, x, y);
    }
}

void BenchPage::PointerMove(PointerKind kind, float x, float y)
{
    if (!ended_ && optica::PointerMove(state_, w_, kind, x, y)) {
        DrawBench(state_, w_);
    }
}

void BenchPage::PointerUp()
{
    if (!ended_) {
        optica::PointerUp(state_, w_);
    }
}

void BenchPage::KeyStep(Handle h, float step)
{
    if (!ended_ && optica::KeyStep(state_, w_, h, step)) {
        DrawBench(state_, w_);
    }
}

SceneNews BenchPage::Tell()
{
    return teller_.Tell(state_, w_);
}

void BenchPage::Toggle(MenuOption item)
{
    if (ended_) {
        return;
    }
    w_.SetChecked(item, !w_.IsChecked(item));
    DrawBench(state_, w_);
}

}  // namespace optica

#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bench/bench_state.h"
#include "drawing/draw_bench.h"
#include "interaction/pointer_handling.h"
#include "recording_surface.h"

namespace optica::test {

inline const std::string kHintEntry = "print Prem botó esquerra i arrossega";

// Runs the handlers the way the window does: the first paint after start-up,
// and a full DrawBench whenever MouseMove asks for one.
struct PointerDriver {
    PointerDriver()
    {
        InitBench(s);
        DrawBench(s, w);
        w.ClearCalls();
    }

    void Down(float x, float y) { MouseDown(s, w, x, y); }
    bool Move(float x, float y)
    {
        const bool redraw = MouseMove(s, w, x, y);
        if (redraw) {
            DrawBench(s, w);
        }
        return redraw;
    }
    void Up() { MouseUp(s, w); }
    void Paint() { DrawBench(s, w); }

    // The calls made since the last Take, which forgets them.
    std::vector<std::string> Take()
    {
        std::vector<std::string> log = w.Log();
        w.ClearCalls();
        return log;
    }

    BenchState s;
    RecordingSurface w;
};

// Height, object, lens, focus, axis.
using Flags = std::array<int, 5>;

inline Flags FlagsOf(const BenchState& s)
{
    return {s.DragHeight, s.DragObject, s.DragLens, s.DragFocus, int{s.DragAxis}};
}

// The entries of the last DrawBench run in a log, from its "cls" on.
inline std::vector<std::string> LastRun(const std::vector<std::string>& log)
{
    const auto cls = std::find(log.rbegin(), log.rend(), "cls");
    if (cls == log.rend()) {
        return {};
    }
    return {std::prev(cls.base()), log.end()};
}

inline bool Contains(const std::vector<std::string>& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// The hint as the last layer of a run: red, at its position, printed last.
inline std::vector<std::string> HintTail(float x, float y)
{
    auto num = [](float v) {
        std::string t = RecordingSurface::Describe({.op = RecordingSurface::Op::CurrentX, .x1 = v});
        return t.substr(2);
    };
    return {"fore red", "x " + num(x), "y " + num(y), kHintEntry};
}

inline bool EndsWith(const std::vector<std::string>& log, const std::vector<std::string>& tail)
{
    return log.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), log.rbegin());
}

}  // namespace optica::test

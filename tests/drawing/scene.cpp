/*
 * Records one redraw of the bench and turns the recorder's log into short text lines that tests
 * can compare with an expected list. Draw runs DrawBench on a new surface and passes it to Events;
 * DefaultBenchLayers holds the expected lines for the start-up bench.
 */
#include "scene.h"

#include <sstream>

#include "drawing/draw_bench.h"

namespace optica::test {

void Draw(BenchState& s, DrawnScene& out, bool trama, bool feixos)
{
    // A new surface drops the calls of any earlier Draw, so one DrawnScene can be reused.
    out.surface = RecordingSurface(trama, feixos);
    DrawBench(s, out.surface);
    out.events = Events(out.surface);
}

std::vector<std::string> Events(const RecordingSurface& surface)
{
    std::vector<std::string> events;
    float x = 0;
    float y = 0;
    for (const auto& c : surface.calls()) {
        using Op = RecordingSurface::Op;
        if (c.op == Op::CurrentX) {
            x = c.x1;
        } else if (c.op == Op::CurrentY) {
            // A position call has a single value, kept in x1 for Y as well. It gives no event and
            // holds for later prints until set again.
            y = c.x1;
        } else if (c.op == Op::Print) {
            std::ostringstream out;
            out << "print " << c.text << " at " << x << ',' << y;
            events.push_back(out.str());
        } else {
            events.push_back(RecordingSurface::Describe(c));
        }
    }
    return events;
}

BenchState DefaultBench()
{
    BenchState s;
    InitBench(s);
    return s;
}

std::vector<std::string> DefaultBenchLayers()
{
    return {
        "cls",
        "fore grey",
        "fore black",
        "line 0,175 1300,175",
        "line 400,170 400,180",
        "line 200,170 200,180",
        "print Focus at 400,20",
        "fore brown",
        "line 300,45 300,305",
        "line 290,55 300,45",
        "line 310,55 300,45",
        "line 290,295 300,305",
        "line 310,295 300,305",
        "print Lent at 300,20",
        "fore blue",
        "line 100,175 100,125",
        "line 100,125 90,135",
        "line 100,125 110,135",
        "print Objecte at 100,20",
    };
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace optica::test

// Bench states from the event fuzzer painted by the real Qt window: extreme
// coordinates (images millions of pixels away, long dotted lines) must neither
// crash nor hang the rasteriser. A hang ends at the test's time limit; how long
// such a paint takes is the benchmarks' to measure.
#include <gtest/gtest.h>
#include <QAction>
#include <QImage>
#include <cstdio>

#include "event_harness.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica::fuzz {
namespace {

TEST(RenderFuzz, ExtremeBenchStatesPaint)
{
    Form1 window;
    window.show();
    SeededSource src(20240611);
    EventHarness harness;
    int paints = 0;
    for (int session = 0; session < 200; ++session) {
        harness.Start(src);
        for (int i = 0; i < 60; ++i) {
            harness.Apply(harness.NextEvent(src));
            window.bench() = harness.state();
            window.mnuTrama().setChecked(i % 7 == 0);
            const QImage image = window.benchView().grab().toImage();
            ++paints;
            ASSERT_FALSE(image.isNull()) << Describe(harness.state());
        }
    }
    std::printf("%d paints\n", paints);
}

}  // namespace
}  // namespace optica::fuzz

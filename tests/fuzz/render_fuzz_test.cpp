// Bench states from the event fuzzer painted by the real Qt window: extreme
// coordinates (images millions of pixels away, long dotted lines) must neither
// crash nor hang the rasteriser.
#include <gtest/gtest.h>
#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>

#include "event_harness.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica::fuzz {
namespace {

TEST(RenderFuzz, ExtremeBenchStatesPaintInBoundedTime)
{
    Form1 window;
    window.show();
    SeededSource src(20240611);
    EventHarness harness;
    qint64 slowest = 0;
    int paints = 0;
    for (int session = 0; session < 200; ++session) {
        harness.Start(src);
        for (int i = 0; i < 60; ++i) {
            harness.Apply(harness.NextEvent(src));
            window.bench() = harness.state();
            window.mnuTrama().setChecked(i % 7 == 0);
            QElapsedTimer clock;
            clock.start();
            const QImage image = window.benchView().grab().toImage();
            slowest = std::max(slowest, clock.elapsed());
            ++paints;
            ASSERT_FALSE(image.isNull());
            ASSERT_LT(clock.elapsed(), 2000) << Describe(harness.state());
        }
    }
    std::printf("%d paints, slowest %lld ms\n", paints, static_cast<long long>(slowest));
}

}  // namespace
}  // namespace optica::fuzz

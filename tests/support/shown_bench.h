#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "paint_counter.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica::test {

// The program's window, shown and exposed, with its bench's paints counted
// from the first event a test sends.
class ShownBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        paints.count = 0;
    }

    const BenchState& bench() { return form.bench(); }

    Form1 form;
    PaintCounter paints{form.benchView()};
};

}  // namespace optica::test

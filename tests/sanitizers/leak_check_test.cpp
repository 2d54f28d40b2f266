// LeakSanitizer's verdict at exit on a Qt program with a real window: Qt's own
// blocks, kept until exit, pass through lsan.supp; a block of our own, lost
// while Qt's libraries are on the stack, still fails the run.
#include <gtest/gtest.h>

#include "x_session.h"

namespace optica::e2e {
namespace {

RunResult RunOnXvfb(const char* mode)
{
    VirtualDisplay display;
    const std::string started = display.Start();
    EXPECT_EQ(started, "");
    if (!started.empty()) {
        return {};
    }
    return e2e::Run(display.Environment(), QStringLiteral(OPTICA_LEAK_PROGRAM),
                    {QString::fromLatin1(mode)}, 60'000);
}

TEST(LeakSanitizer, PassesQtsOwnBlocksKeptUntilExit)
{
    const RunResult r = RunOnXvfb("clean");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("LeakSanitizer")) << r.err.toStdString();
}

TEST(LeakSanitizer, FailsALeakOfOurOwnMadeUnderQtsEventLoop)
{
    const RunResult r = RunOnXvfb("leak");
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exitCode, 0);
    const std::string err = r.err.toStdString();
    EXPECT_NE(err.find("ERROR: LeakSanitizer: detected memory leaks"), std::string::npos) << err;
    EXPECT_NE(err.find("LeakOnPurpose"), std::string::npos) << err;
    // Ours and nothing else: Qt's blocks are still suppressed beside it.
    EXPECT_NE(err.find("SUMMARY: AddressSanitizer: 48 byte(s) leaked in 1 allocation(s)."),
              std::string::npos)
        << err;
}

}  // namespace
}  // namespace optica::e2e

/*
 * Checks the one status line that the process shares: its opacity over time and the moments at
 * which it asks for a new frame. Times are passed in, so the tests compute instants instead of
 * sleeping. As the state outlives a test, each one clears it first and last.
 */
#include "common/status_line.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(StatusLine, HoldsThenFadesOutAndANewLineStartsAgain) {
    clearStatus();
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(statusOpacity(t0), 0) << "nothing said yet";
    showStatus("Scène enregistrée", StatusKind::Done);
    // The line records its own start, later than t0, so the limits are reckoned from there.
    const auto said = currentStatus().since;
    EXPECT_EQ(currentStatus().text, "Scène enregistrée");
    EXPECT_EQ(statusOpacity(said + statusHold), 1);
    // Halfway through the fade half the opacity is left, give or take rounding.
    EXPECT_NEAR(statusOpacity(said + statusHold + statusFade / 2), 0.5, 1e-3);
    EXPECT_EQ(statusOpacity(said + statusHold + statusFade), 0);
    showStatus("Refusé", StatusKind::Refused);
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
    EXPECT_EQ(statusOpacity(currentStatus().since + 1s), 1);
    clearStatus();
}

// The frames a line asks for from `from` to `to`, asked every millisecond as
// a loop at its fastest would.
int framesAsked(std::chrono::steady_clock::time_point from,
                std::chrono::steady_clock::time_point to) {
    // The end is not asked, so a span of 1ms asks exactly once; a yes adds 1.
    int frames = 0;
    for (auto t = from; t < to; t += 1ms)
        frames += statusFading(t);
    return frames;
}

TEST(StatusLine, AsksForAFrameWhenSaidNoneWhileHeldAndAFewToFade) {
    clearStatus();
    const auto t0 = std::chrono::steady_clock::now();
    // Asking uses up a pending frame, so this result is dropped on purpose.
    framesAsked(t0, t0 + 1ms); // whatever an earlier line left
    EXPECT_EQ(framesAsked(t0, t0 + 1s), 0) << "nothing said";
    showStatus("Scène enregistrée", StatusKind::Done);
    const auto said = currentStatus().since;
    EXPECT_EQ(framesAsked(said, said + 1ms), 1) << "said: shown at once";
    EXPECT_EQ(framesAsked(said + 1ms, said + statusHold), 0) << "held: nothing moves";
    // The step to nothing falls on the end of the fade, outside this span, and is counted by the
    // next check.
    EXPECT_EQ(framesAsked(said + statusHold, said + statusHold + statusFade), statusFadeSteps - 1)
        << "a few steps fade it";
    EXPECT_EQ(framesAsked(said + statusHold + statusFade, said + statusHold + statusFade + 1ms), 1)
        << "gone: a frame without it";
    EXPECT_EQ(framesAsked(said + statusHold + statusFade + 1ms, said + 20s), 0);

    showStatus("Refusé", StatusKind::Refused);
    const auto again = currentStatus().since;
    EXPECT_EQ(framesAsked(again, again + 1s), 1) << "a new line: one frame";
    clearStatus();
    EXPECT_EQ(framesAsked(again + 1s, again + 2s), 1) << "cleared while shown: one frame";
}

} // namespace

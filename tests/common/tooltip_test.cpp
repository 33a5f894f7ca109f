/*
 * Checks a tracker that turns pointer moves into a resting place once a delay has passed, and asks
 * for a frame only when a tip is waiting to be drawn. The caller passes the time and reports the
 * frames it draws through drawn(), so no test has to wait.
 */
#include "common/tooltip.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Tooltip, ShowsWhereThePointerRestsOnceTheDelayHasPassed) {
    TooltipTracker tips;
    const auto t0 = std::chrono::steady_clock::now();
    // No move has been reported yet, so there is no place to rest at.
    EXPECT_FALSE(tips.restingAt(t0));
    EXPECT_FALSE(tips.due(t0));
    tips.moved({10, 20}, t0);
    EXPECT_FALSE(tips.restingAt(t0 + tooltipDelay / 2));
    // The delay's last instant already counts.
    EXPECT_EQ(tips.restingAt(t0 + tooltipDelay), (sf::Vector2i{10, 20}));
    // A move starts the wait again; a press hides it until the next move.
    tips.moved({11, 20}, t0 + tooltipDelay);
    EXPECT_FALSE(tips.restingAt(t0 + tooltipDelay + 1ms));
    tips.hide();
    // However long the wait, hiding lasts until another move.
    EXPECT_FALSE(tips.restingAt(t0 + 10s));
}

TEST(Tooltip, AsksForOneFrameWhenTheDelayHasPassedNoneWhileItWaitsOrShows) {
    TooltipTracker tips;
    const auto t0 = std::chrono::steady_clock::now();
    tips.moved({10, 20}, t0);
    EXPECT_FALSE(tips.due(t0 + tooltipDelay / 2)) << "nothing to show yet";
    tips.drawn(t0 + tooltipDelay / 2); // a frame for something else, before the tip
    EXPECT_TRUE(tips.due(t0 + tooltipDelay)) << "that frame did not show it";
    tips.drawn(t0 + tooltipDelay);
    EXPECT_FALSE(tips.due(t0 + tooltipDelay + 1ms));
    EXPECT_FALSE(tips.due(t0 + 10s)) << "shown: it stays without frames of its own";
    tips.moved({12, 20}, t0 + 10s);
    EXPECT_TRUE(tips.due(t0 + 10s + tooltipDelay)) << "moved: a new tip";
    tips.drawn(t0 + 10s + tooltipDelay);
    tips.hide();
    // The same place as before hiding: the move must count although the position has not changed.
    tips.moved({12, 20}, t0 + 20s);
    EXPECT_TRUE(tips.due(t0 + 20s + tooltipDelay)) << "hidden, then moved back: shown again";
}

} // namespace

#include "common/tooltip.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Tooltip, ShowsWhereThePointerRestsOnceTheDelayHasPassed) {
    TooltipTracker tips;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(tips.restingAt(t0));
    EXPECT_FALSE(tips.waiting(t0));
    tips.moved({10, 20}, t0);
    EXPECT_TRUE(tips.waiting(t0 + tooltipDelay / 2));
    EXPECT_FALSE(tips.restingAt(t0 + tooltipDelay / 2));
    EXPECT_EQ(tips.restingAt(t0 + tooltipDelay), (sf::Vector2i{10, 20}));
    EXPECT_FALSE(tips.waiting(t0 + tooltipDelay));
    // A move starts the wait again; a press hides it until the next move.
    tips.moved({11, 20}, t0 + tooltipDelay);
    EXPECT_FALSE(tips.restingAt(t0 + tooltipDelay + 1ms));
    tips.hide();
    EXPECT_FALSE(tips.restingAt(t0 + 10s));
    EXPECT_FALSE(tips.waiting(t0 + 10s));
}

} // namespace

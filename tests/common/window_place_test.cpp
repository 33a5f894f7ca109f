#include "common/window_place.h"

#include <gtest/gtest.h>

namespace {

struct Placement {
    sf::Vector2i wanted;
    sf::Vector2u size;
    sf::Vector2i placed;
};

// On a 1920 x 1080 screen.
class WindowPlace : public ::testing::TestWithParam<Placement> {};

TEST_P(WindowPlace, KeepsTheWholeWindowOnTheScreen) {
    const Placement& p = GetParam();
    EXPECT_EQ(onScreen(p.wanted, p.size, {1920, 1080}), p.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlace,
    ::testing::Values(Placement{{100, 200}, {400, 300}, {100, 200}},    // already inside
                      Placement{{1126, 1116}, {300, 100}, {1126, 980}}, // below the bottom
                      Placement{{1800, 500}, {800, 800}, {1120, 280}},  // past the right and bottom
                      Placement{{-50, -40}, {300, 100}, {0, titleBarRoom}},
                      Placement{{10, 10}, {2000, 1200}, {0, 0}})); // larger than the screen

} // namespace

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
    // The right and the bottom keep room for a frame (and a title bar that a
    // window manager may put where the window asked to be).
    ::testing::Values(Placement{{100, 200}, {400, 300}, {100, 200}},    // already inside
                      Placement{{1126, 1116}, {300, 100}, {1126, 940}}, // below the bottom
                      Placement{{1800, 500}, {800, 800}, {1112, 240}},  // past the right and bottom
                      Placement{{1612, 940}, {300, 100}, {1612, 940}},  // just inside
                      Placement{{-50, -40}, {300, 100}, {0, titleBarRoom}},
                      Placement{{10, 10}, {2000, 1200}, {0, 0}})); // larger than the screen

} // namespace

// A window opened at its place hears from X when another window stops
// covering it: the pass redraws it then, whatever else it waits for.

#include "common/window_open.h"
#include "testsupport/wait_for.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr unsigned side = 160;

TEST(WindowExposed, SaidOnceWhenAWindowOverItGoes) {
    sf::RenderWindow placed;
    struct Closer {
        sf::RenderWindow& window;
        ~Closer() { closePlaced(window); }
    } closer{placed};
    const sf::Vector2i at = screenCentre({side, side});
    openPlaced(placed, {side, side}, "placed", sf::Style::Close, at);
    ASSERT_TRUE(placed.isOpen());
    waitFor([&] { return takeExposed(placed); }, 2s); // shown for the first time
    while (takeExposed(placed)) {
    }

    sf::RenderWindow cover(sf::VideoMode(side, side), "cover", sf::Style::None);
    cover.setPosition(at);
    cover.clear();
    cover.display();
    std::this_thread::sleep_for(200ms); // mapped over it
    while (takeExposed(placed)) {
    }
    cover.close();
    EXPECT_TRUE(waitFor([&] { return takeExposed(placed); }, 5s)) << "uncovered";
    EXPECT_FALSE(takeExposed(placed)) << "said once";
}

} // namespace

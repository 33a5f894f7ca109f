// A window opened at its place is the window the library would have made:
// the same buffers for its GL context, at the place asked.

#include "common/ui.h"
#include "common/window_open.h"

#include <gtest/gtest.h>

namespace {

struct Buffers {
    unsigned depth, stencil, samples;
    bool operator==(const Buffers& o) const {
        return depth == o.depth && stencil == o.stencil && samples == o.samples;
    }
};
std::ostream& operator<<(std::ostream& os, const Buffers& b) {
    return os << "depth " << b.depth << " stencil " << b.stencil << " samples " << b.samples;
}
Buffers buffersOf(const sf::Window& w) {
    const sf::ContextSettings s = w.getSettings();
    return {s.depthBits, s.stencilBits, s.antialiasingLevel};
}

constexpr unsigned side = 200;

class WindowOpen : public ::testing::TestWithParam<sf::ContextSettings> {};

TEST_P(WindowOpen, GetsTheBuffersTheLibraryWouldGiveItWhereAsked) {
    sf::RenderWindow library(sf::VideoMode(side, side, 32), "library", sf::Style::Close,
                             GetParam());
    sf::RenderWindow placed;
    // Let go of before the window object goes, however the test ends.
    struct Closer {
        sf::RenderWindow& window;
        ~Closer() { closePlaced(window); }
    } closer{placed};
    const sf::Vector2i wanted(300, 200);
    openPlaced(placed, {side, side}, "placed", sf::Style::Close, wanted, GetParam());
    ASSERT_TRUE(placed.isOpen());
    EXPECT_EQ(buffersOf(placed), buffersOf(library));
    EXPECT_EQ(placed.getSize(), sf::Vector2u(side, side));
    EXPECT_EQ(placed.getPosition(), wanted);
    closePlaced(placed);
    EXPECT_FALSE(placed.isOpen());
}

INSTANTIATE_TEST_SUITE_P(Settings, WindowOpen,
                         ::testing::Values(sf::ContextSettings(), contextSettings3D()));

} // namespace

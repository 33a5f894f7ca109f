#include "common/window_place.h"

#include <SFML/Window/VideoMode.hpp>
#include <algorithm>

namespace {

int within(int wanted, int size, int screen, int low) {
    const int high = screen - size;
    if (high < low) return std::max(0, std::min(low, high));
    return std::clamp(wanted, low, high);
}

} // namespace

sf::Vector2i onScreen(sf::Vector2i wanted, sf::Vector2u size, sf::Vector2u screen) {
    return {within(wanted.x, static_cast<int>(size.x), static_cast<int>(screen.x), 0),
            within(wanted.y, static_cast<int>(size.y), static_cast<int>(screen.y), titleBarRoom)};
}

void placeOnScreen(sf::Window& window, sf::Vector2i wanted) {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    // A window manager may put the window's top-left at `wanted` and its
    // frame's at `wanted` alike: either way the frame fits in this size.
    const sf::Vector2u framed = window.getSize() + sf::Vector2u(2 * frameBorder, titleBarRoom);
    window.setPosition(onScreen(wanted, framed, {desktop.width, desktop.height}));
}

#include "common/window_place.h"

#include <algorithm>

namespace {

// `beyond` is what lies past the window's far edge (frame, title bar).
int within(int wanted, int size, int beyond, int screen, int low) {
    const int high = screen - size - beyond;
    if (high < low) return std::max(0, std::min(low, high));
    return std::clamp(wanted, low, high);
}

} // namespace

sf::Vector2i onScreen(sf::Vector2i wanted, sf::Vector2u size, sf::Vector2u screen) {
    return {within(wanted.x, static_cast<int>(size.x), frameRoom, static_cast<int>(screen.x), 0),
            within(wanted.y, static_cast<int>(size.y), titleBarRoom + frameRoom,
                   static_cast<int>(screen.y), titleBarRoom)};
}

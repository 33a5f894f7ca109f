/*
 * Times how long the pointer has stayed still and draws the tip box. A move restarts the wait;
 * once it has passed, a frame falls due, and reporting that frame as drawn stops further requests.
 * The resting point stays available afterwards, so later frames can still draw the tip.
 */
#include "common/tooltip.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>

namespace {

const sf::Color boxColour(255, 250, 215);
const sf::Color edgeColour(60, 60, 60);
const sf::Color textColour(0, 0, 0);
constexpr float padding = 4;
const sf::Vector2f belowPointer(12, 20); // clear of the pointer's arrow

} // namespace

void TooltipTracker::moved(sf::Vector2i at, Clock::time_point now) {
    at_ = at;
    since_ = now;
    shown_ = false;
}

void TooltipTracker::hide() {
    at_.reset();
    shown_ = false;
}

std::optional<sf::Vector2i> TooltipTracker::restingAt(Clock::time_point now) const {
    if (!at_ || now - since_ < tooltipDelay) return std::nullopt;
    return at_;
}

bool TooltipTracker::due(Clock::time_point now) const {
    return !shown_ && restingAt(now);
}

void TooltipTracker::drawn(Clock::time_point now) {
    // Expects the same time the frame tested with: a later one could mark as shown a tip that was
    // not drawn.
    if (restingAt(now)) shown_ = true;
}

void drawTooltip(sf::RenderTarget& target, sf::Text& style, const std::string& text,
                 sf::Vector2i pointer) {
    if (text.empty()) return;
    style.setString(sf::String::fromUtf8(text.begin(), text.end()));
    style.setFillColor(textColour);
    const sf::FloatRect bounds = style.getLocalBounds();
    // Glyphs start bounds.top below the text's position, so the height includes it to keep the
    // lower padding.
    const sf::Vector2f size(bounds.width + 2 * padding, bounds.top + bounds.height + 2 * padding);
    const sf::Vector2f room = target.getView().getSize();
    sf::Vector2f at(static_cast<float>(pointer.x) + belowPointer.x,
                    static_cast<float>(pointer.y) + belowPointer.y);
    // Kept inside: to the left of, or above, the pointer near an edge.
    if (at.x + size.x > room.x) at.x = std::max(0.0f, room.x - size.x);
    // Pointer y 290, box height 25, room 300: 310 + 25 is too low, so the box goes to 263.
    if (at.y + size.y > room.y) at.y = std::max(0.0f, static_cast<float>(pointer.y) - size.y - 2);
    sf::RectangleShape box(size);
    box.setPosition(at);
    box.setFillColor(boxColour);
    box.setOutlineColor(edgeColour);
    box.setOutlineThickness(1);
    target.draw(box);
    style.setPosition(at.x + padding, at.y + padding);
    target.draw(style);
}

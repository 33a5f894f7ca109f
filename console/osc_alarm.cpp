/*
 * Paints a small red disc with a white rim at a fixed spot for as long as oscFailing() holds,
 * asking afresh at each draw.
 */
#include "console/osc_alarm.h"

#include "console/osc.h"

#include <SFML/Graphics/CircleShape.hpp>

namespace {

constexpr float radius = 5;
const sf::Vector2f place(25, 1); // the preferences icon's top-right corner
const sf::Color alarmColour(230, 20, 20);

} // namespace

void oscAlarmDraw(sf::RenderTarget& target) {
    if (!oscFailing()) return;
    sf::CircleShape mark(radius);
    mark.setPosition(place);
    mark.setFillColor(alarmColour);
    mark.setOutlineColor(sf::Color::White);
    mark.setOutlineThickness(1);
    target.draw(mark);
}

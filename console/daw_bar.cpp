/*
 * Draws the DAW's share of the tool bar into the render target it is given: the following icon
 * with its link mark, one transport icon a call, and the clock. The icon functions work from a
 * corner the caller passes, while the clock has a fixed place. Preference, link state, rolling and
 * time are read anew at each draw, so a change shows only once the bar is drawn again.
 */
#include "console/daw_bar.h"

#include "common/ui.h"
#include "console/daw_following.h"
#include "console/drawables.h"
#include "console/globals.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

namespace {

// A transport icon's shapes: their box, and where it lies in the icon's press
// zone; three of them between the editor's icon and the 3D view's.
constexpr float boxWidth = 10, boxHeight = 12;
const sf::Vector2f boxInZone(1, 3);

// A target: the objects go where the DAW aims them.
constexpr float ringRadius = 6, ringThickness = 2, dotRadius = 2.5f;
// With its outline the ring reaches 6 + 2 = 8 from here, so it covers 1 to 17 across and 2 to 18
// down.
const sf::Vector2f ringCentre(9, 10); // from the icon's place
const sf::Color dimmedColour(150, 158, 163);

// As the OSC alarm's mark on the preferences icon.
constexpr float markRadius = 5;
// The mark keeps its default origin, so this places the corner of its box, not its centre: it
// covers 10 to 20 across and -6 to 4 down, before its outline.
const sf::Vector2f markShift(10, -6);

const sf::Vector2f clockPlace(730, 5);

sf::Color linkColour() {
    // The preference comes before the link's state: once following is off the mark is grey,
    // whatever the link still reports.
    if (!prefSuivi) return followOffColour;
    switch (dawLinkState()) {
    case DawLink::State::Off: return followOffColour;
    case DawLink::State::Waiting: return followWaitingColour;
    case DawLink::State::Connected: return followConnectedColour;
    }
    return followOffColour;
}

void triangle(sf::RenderTarget& target, sf::Vector2f a, sf::Vector2f b, sf::Vector2f c,
              sf::Color colour) {
    sf::ConvexShape shape(3);
    shape.setPoint(0, a);
    shape.setPoint(1, b);
    shape.setPoint(2, c);
    shape.setFillColor(colour);
    target.draw(shape);
}

void rectangle(sf::RenderTarget& target, sf::Vector2f at, sf::Vector2f size, sf::Color colour) {
    sf::RectangleShape shape(size);
    shape.setPosition(at);
    shape.setFillColor(colour);
    target.draw(shape);
}

} // namespace

void followIconDraw(sf::RenderTarget& target, sf::Vector2f at) {
    const sf::Color colour = prefSuivi ? iconColour : dimmedColour;
    const sf::Vector2f centre = at + ringCentre;
    sf::CircleShape ring(ringRadius);
    ring.setOrigin(ringRadius, ringRadius);
    ring.setPosition(centre);
    ring.setFillColor(sf::Color::Transparent);
    ring.setOutlineColor(colour);
    ring.setOutlineThickness(ringThickness);
    target.draw(ring);
    sf::CircleShape dot(dotRadius);
    dot.setOrigin(dotRadius, dotRadius);
    dot.setPosition(centre);
    dot.setFillColor(colour);
    target.draw(dot);
    sf::CircleShape mark(markRadius);
    mark.setPosition(at + markShift);
    mark.setFillColor(linkColour());
    mark.setOutlineColor(sf::Color::White);
    mark.setOutlineThickness(1);
    target.draw(mark);
}

void transportIconDraw(sf::RenderTarget& target, TransportCommand command, sf::Vector2f zone) {
    const sf::Vector2f at = zone + boxInZone;
    const float top = at.y, bottom = top + boxHeight, middle = top + boxHeight / 2;
    const float right = at.x + boxWidth;
    switch (command) {
    case TransportCommand::Start: {
        constexpr float bar = 2;
        rectangle(target, {at.x, top}, {bar, boxHeight}, iconColour);
        // For a zone at (0, 0) the bar covers x 1 to 3 and the triangle runs from x 11 back to its
        // tip at (3, 9).
        triangle(target, {right, top}, {right, bottom}, {at.x + bar, middle}, iconColour);
        break;
    }
    case TransportCommand::Play:
        // dawRolling() is false without a connection, so a lost link turns the icon back to its
        // plain colour.
        triangle(target, {at.x, top}, {at.x, bottom}, {right, middle},
                 dawRolling() ? rollingColour : iconColour);
        break;
    case TransportCommand::Stop: {
        // A square looks larger than a triangle of the same box.
        constexpr float side = 9;
        rectangle(target, {at.x, middle - side / 2}, {side, side}, iconColour);
        break;
    }
    }
}

void dawClockDraw(sf::RenderTarget& target) {
    static sf::Text clock;
    styleText(clock, font);
    clock.setString(transportClockText(dawTime()));
    clock.setPosition(clockPlace);
    target.draw(clock);
}

#pragma once
// The tool bar's part for the DAW, drawn with shapes: the following icon and
// the mark of its link, the transport icons, the DAW's clock.

#include "console/transport.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

// The mark's colours, by the link's state.
inline const sf::Color followOffColour(128, 128, 128);
inline const sf::Color followWaitingColour(240, 150, 0);
inline const sf::Color followConnectedColour(30, 170, 70);
// The play icon while the DAW rolls; every icon otherwise.
inline const sf::Color rollingColour(30, 170, 70);
inline const sf::Color iconColour(31, 45, 58);

// The following icon in its box from `at` (dimmed while following is off),
// and the link's mark at its top-right corner.
void followIconDraw(sf::RenderTarget& target, sf::Vector2f at);
// A transport icon inside its press zone, from the zone's corner.
void transportIconDraw(sf::RenderTarget& target, TransportCommand command, sf::Vector2f zone);
// The DAW's playhead, or "--:--" while it is unknown.
void dawClockDraw(sf::RenderTarget& target);

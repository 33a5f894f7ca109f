#pragma once
// The mark on the preferences icon while the DAW cannot be reached.

#include <SFML/Graphics/RenderTarget.hpp>

// Draws it when the last look-up or send failed; nothing otherwise.
void oscAlarmDraw(sf::RenderTarget& target);

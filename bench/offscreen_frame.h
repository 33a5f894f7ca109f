#pragma once
// One frame of a window's content drawn off screen, on the main windows'
// background, as the drawing benchmarks time it.

#include "common/ui.h"

#include <SFML/Graphics/RenderTexture.hpp>

template <class Draw> void offscreenFrame(sf::RenderTexture& target, Draw&& draw) {
    target.clear(backgroundColour);
    draw(target);
    target.display();
}

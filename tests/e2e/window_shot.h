#pragma once
// A window's pixels written as a PNG file, for a person to look at.

#include "testsupport/harness.h"

#include <SFML/Graphics/Image.hpp>
#include <string>

// False when the window shows no pixels or the file cannot be written.
inline bool saveWindowShot(Desktop& screen, Window w, const std::string& path) {
    const auto [width, height] = screen.size(w);
    const std::vector<Rgb> pixels = screen.pixels(w, 0, 0, width, height);
    if (pixels.empty()) return false;
    sf::Image image;
    image.create(static_cast<unsigned>(width), static_cast<unsigned>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb& c = pixels[static_cast<std::size_t>(y * width + x)];
            image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                           sf::Color(static_cast<sf::Uint8>(c.r), static_cast<sf::Uint8>(c.g),
                                     static_cast<sf::Uint8>(c.b)));
        }
    return image.saveToFile(path);
}

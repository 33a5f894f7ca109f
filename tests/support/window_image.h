#pragma once
// What a window shows, read back for pixel checks.

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Window.hpp>
#include <gtest/gtest.h>

inline sf::Image windowImage(const sf::Window& window, unsigned width, unsigned height) {
    sf::Texture shot;
    EXPECT_TRUE(shot.create(width, height));
    shot.update(window);
    return shot.copyToImage();
}

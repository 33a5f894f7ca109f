#pragma once
// The pieces the console's drawing tests build their scenes from.

#include "console/entree.h"
#include "console/globals.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

// An object of group `groupe` at (x, y, z), of the console's radius unless told.
inline entree object(int groupe, float x = 0, float y = 0, float z = 0, float r = defRadius) {
    entree e;
    e.groupe = groupe;
    e.x = x;
    e.y = y;
    e.z = z;
    e.r = r;
    return e;
}

// A group picture of one colour, `side` pixels square (a marker's 24 unless told).
inline sf::Texture solid(sf::Color colour, unsigned side = 24) {
    sf::Image image;
    image.create(side, side, colour);
    sf::Texture texture;
    texture.loadFromImage(image);
    return texture;
}

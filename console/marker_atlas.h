#pragma once
// Every group's marker image in one texture, so that all the markers of a
// frame go to the graphics card in one draw call.

#include "console/entree.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <array>

struct MarkerAtlas {
    sf::Texture texture;
    std::array<sf::IntRect, groupCount> cells; // each group's image in texture, in texels
    // Picks each marker's texel as a sprite over the group's own texture
    // would, then fetches it from its cell.
    sf::Shader sampler;
    bool ready = false; // false: draw sprite by sprite
};

extern MarkerAtlas markerAtlas; // tabTexture in one texture, built at start-up

// The group textures (tabTexture) side by side in sheet, not smooth: cells[g]
// is group g's image in it, in texels (empty for an empty image). False if
// they do not fit in one texture.
bool packGroupImages(sf::Texture& sheet, std::array<sf::IntRect, groupCount>& cells);

// Copies the group textures (tabTexture) into markerAtlas; run again whenever
// they change. False, with an atlas that is not ready, if the graphics card
// has no shaders or the images do not fit in one texture.
bool buildMarkerAtlas();

// Appends the two triangles that draw group's image with its top-left corner
// at `at`, scaled by `scale`: the corners and texture coordinates a sprite of
// the group's own texture would use.
void appendMarker(sf::VertexArray& vertices, int group, sf::Vector2f at, float scale);

// The markers in vertices, in one draw call (the atlas must be ready).
void drawMarkers(sf::RenderTarget& target, const sf::VertexArray& vertices);

#pragma once
// Room coordinates to marker positions in the main window's four views, and
// mouse positions back to coordinates. Everything follows the dividers'
// current positions (verticalBarX, horizontalBarY) and the scale factors.

#include "console/main_size.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstdint>
#include <optional>

// Top-left corner of a 24 x 24 marker.
sf::Vector2f objetCoordToPDessus(float z, float x);
sf::Vector2f objetCoordToPDroite(float z, float y);
sf::Vector2f objetCoordToPArriere(float x, float y);

// The perspective marker also shrinks with depth.
struct MarkerPlace {
    sf::Vector2f position;
    float scale;
};
MarkerPlace objetCoordToP3D(float x, float y, float z);

// Each component clamped to [-1, 1].
sf::Vector2f objetCoordFromPDessus(float px, float py);  // (z, x)
sf::Vector2f objetCoordFromPDroite(float px, float py);  // (z, y)
sf::Vector2f objetCoordFromPArriere(float px, float py); // (x, y)
sf::Vector2f objetCoordFromP3D(float px, float py);      // (x, y), depth ignored

// Clamps x, y and z of object i to [-1, 1]; an index outside the list does nothing.
void objetCoordCtrl(std::int32_t i);

// The main window laid out for a size, the same at start-up and on every
// resize: the dividers' edges (V and H of the mapping), the scale of the view
// images and of the mapping, and each bar's rectangle. None for a size too
// small to leave every view at least a pixel wide and high.
struct MainLayout {
    float v, h;
    sf::Vector2f scale;
    sf::FloatRect menuBar, verticalBar, horizontalBar, vBar1, hBar1, vBar2, hBar2;
};
std::optional<MainLayout> mainLayout(unsigned width, unsigned height);
// Sets the mapping's dividers and scale from a layout.
void placeDividers(const MainLayout& layout);

// Places the dividers and the scale as mainLayout says. A size it has no
// layout for keeps the last usable one (returns false), so the mapping never
// divides by zero.
bool layoutDividers(unsigned width, unsigned height);

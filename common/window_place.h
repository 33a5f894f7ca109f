#pragma once
// Where a new window goes: fully on the screen, whatever place its program
// asks for.

#include <SFML/System/Vector2.hpp>

// The top-left corner nearest `wanted` that keeps a window of that size inside
// the screen (at the top-left corner when it is larger than the screen). The
// top keeps room for a window manager's title bar; the right and the bottom
// for its frame, and the title bar again (a manager may put its frame, title
// included, where the window asked to be).
sf::Vector2i onScreen(sf::Vector2i wanted, sf::Vector2u size, sf::Vector2u screen);

constexpr int titleBarRoom = 32;
constexpr int frameRoom = 8;

#pragma once
// Where a new window goes: fully on the screen, whatever place its program
// asks for.

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Window.hpp>

// The top-left corner nearest `wanted` that keeps a window of that size inside
// the screen (at the top-left corner when it is larger than the screen). The
// top keeps room for a window manager's title bar.
sf::Vector2i onScreen(sf::Vector2i wanted, sf::Vector2u size, sf::Vector2u screen);

constexpr int titleBarRoom = 32;
constexpr int frameBorder = 8; // room for a window manager's border on each side

// Moves a just-created window to onScreen(wanted) on the desktop's screen,
// counting the frame a window manager adds around it (a border on each side,
// the title bar above): the whole frame stays on the screen too.
void placeOnScreen(sf::Window& window, sf::Vector2i wanted);

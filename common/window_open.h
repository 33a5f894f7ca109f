#pragma once
// Opening a window at its place before it shows. SFML maps a window inside
// create(), so a move afterwards lands after the window manager's placement
// (or the user's): here the X window is made unmapped, with its place and the
// hints a manager reads, and SFML takes it over and maps it.
//
// The X windows made here are watched: one destroyed by another client (as a
// manager or xkill can) is reported, and the errors its leftovers raise are
// not fatal; one uncovered is reported too, which the library does not.

#include <SFML/Graphics/RenderWindow.hpp>

// Opens the windows' connection to the X display, kept for the whole run
// (a server whose last client leaves resets, turning the next one away);
// false when there is no display to open.
bool connectDisplay();

// Opens (or reopens) `window` with its top-left corner at onScreen(wanted)
// on the desktop's screen. `style` as for sf::Window::create (no Fullscreen).
void openPlaced(sf::RenderWindow& window, sf::Vector2u size, const sf::String& title,
                sf::Uint32 style, sf::Vector2i wanted,
                const sf::ContextSettings& settings = sf::ContextSettings());

// Where the library itself would have put a window of that size: centred.
sf::Vector2i screenCentre(sf::Vector2u size);

// Closes the window and its X window (SFML leaves a window it did not make).
void closePlaced(sf::Window& window);

// Whether the open window's X window was destroyed by someone else: it is
// never to be drawn again, only closed.
bool destroyedFromOutside(const sf::Window& window);
// The same, true only the first time it is asked after the destruction.
bool noticeDestroyed(const sf::Window& window);

// Whether X said part of the open window was uncovered, its pixels there
// lost, since this was last asked.
bool takeExposed(const sf::Window& window);

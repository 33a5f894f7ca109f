#pragma once
// The group palette: one click gives the active object a group colour.

#include <SFML/Window/Event.hpp>
#include <optional>
#include <string>

// The palette picture at (0, 0): group c + 8 r in column c and row r.
constexpr int paletteColumns = 8;
constexpr int paletteRows = 4;
constexpr int paletteCellWidth = 59;
constexpr int paletteCellHeight = 32;

constexpr unsigned selectGrpWidth = 473; // one pixel wider than the palette
constexpr unsigned selectGrpHeight = 128;

// The group of the palette cell under a window point; nothing off the grid.
std::optional<int> paletteGroup(int x, int y);

// Each cell's tooltip: its group.
std::string paletteTip(int x, int y);

// (Re)creates the window at its initial size, below the input window.
void openSelectGrp();
void dispatchSelectGrp(const sf::Event& event);
// Off the grid a click does nothing; with no active object it only sets
// the group of new objects.
void onClickSelectGrp(const sf::Event::MouseButtonEvent& press);
void selectGrpDraw();

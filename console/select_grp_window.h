#pragma once
// The group palette: one click gives the active object a group colour.

#include <SFML/Window/Event.hpp>

constexpr unsigned selectGrpWidth = 473; // the palette: 8 columns of 59, 4 rows of 32
constexpr unsigned selectGrpHeight = 128;

void openSelectGrp(); // (re)creates the window at its initial size
void dispatchSelectGrp(const sf::Event& event);
void onClickSelectGrp(sf::Event event);
void selectGrpDraw();

#pragma once
// The input window: the active object's track, group swatch and flag.

#include <SFML/Window/Event.hpp>

constexpr unsigned inputWidth = 150;
constexpr unsigned inputHeight = 94;

void openInput();  // (re)creates the window at its initial size
void setupInput(); // start-up: texts
void dispatchInput(const sf::Event& event);
void onClickInput(sf::Event event);
void newInputText(sf::Event event);
void inputDraw();

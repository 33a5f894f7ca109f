#pragma once
// The file-name window: the name of a scene to load or save.

#include <SFML/Window/Event.hpp>

constexpr unsigned fileWidth = 208;
constexpr unsigned fileHeight = 58;

// (Re)creates the window at its initial size; its title follows flagFileMode.
void openInputFile();
void setupFile(); // start-up: text
void dispatchInputFile(const sf::Event& event);
void onClickInputFile(sf::Event event);
void newInputTextFile(sf::Event event);
void fileDraw();

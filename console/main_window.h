#pragma once
// The main window: tool bar, dividers, the four views.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>

constexpr unsigned mainWidth = 810;
constexpr unsigned mainHeight = 846;
constexpr unsigned mainFrameLimit = 60; // passes a second; keeps an idle loop off the CPU

void setupMainWindow();                         // bars, texts and ring, at start-up
void mainDraw();                                // one frame of winPrincipale
void mainContentDraw(sf::RenderTarget& target); // everything but clearing and showing
void onClick(sf::Event event);

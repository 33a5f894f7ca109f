#pragma once
// The main window: tool bar, dividers, the four views.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>

constexpr unsigned mainWidth = 810;
constexpr unsigned mainHeight = 846;

void setupMainWindow();                         // bars, texts and ring, at start-up
void mainDraw();                                // one frame of winPrincipale
void mainContentDraw(sf::RenderTarget& target); // everything but clearing and showing
bool mainAnimating();                           // the right-button repeat runs per frame
void dispatchPrincipale(const sf::Event& event);
void onClick(sf::Event event);

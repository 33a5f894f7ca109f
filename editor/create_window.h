#pragma once
// The editor window "Espace": its events, handlers and frame.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>

constexpr unsigned createWidth = 1050;
constexpr unsigned createHeight = 846;

void dispatchCreate(const sf::Event& event);
bool createAnimating(); // something on it moves by itself
void createDraw();
void createContentDraw(sf::RenderTarget& target); // everything but clearing and showing

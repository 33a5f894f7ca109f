#pragma once
// The editor window "Espace": its events, handlers and frame.

#include "editor/create_controls.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <optional>

void dispatchCreate(const sf::Event& event);
bool createAnimating(); // something on it moves by itself
// The frame: editor/create_draw.cpp.
void createDraw();
void createContentDraw(sf::RenderTarget& target); // everything but clearing and showing

// ---- Handlers: model changes only; windows open and close through editor/window_set.h ----
void onClick(sf::Event event);
void onButtonReleased(); // any button: every drag ends
void onMouseMove(sf::Event event);
void onKeyPressed(sf::Event event);
void onKeyReleased(sf::Event event);  // Shift let go
void onEventResized(sf::Event event); // the view is the dispatcher's
void mouseWheel(sf::Event event);
void tableauTxtS(sf::Event event);
void defPlan(); // a new plane at the height cursor

// The pointer's resting place once its tooltip is due.
std::optional<sf::Vector2i> createTipPoint();

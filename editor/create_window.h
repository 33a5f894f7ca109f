#pragma once
// The editor window "Espace": its events, handlers and frame.

#include "editor/create_controls.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <string>

void dispatchCreate(const sf::Event& event);
// The frame: editor/create_draw.cpp.
void createDraw();
void createContentDraw(sf::RenderTarget& target); // everything but clearing and showing

// ---- Handlers: model changes only; windows open and close through editor/window_set.h ----
void onClick(const sf::Event::MouseButtonEvent& press);
void onButtonReleased(); // any button: every drag ends
void onMouseMove(const sf::Event::MouseMoveEvent& move);
void onKeyPressed(const sf::Event::KeyEvent& key);
void onKeyReleased(const sf::Event::KeyEvent& key);    // Shift let go
void onEventResized(const sf::Event::SizeEvent& size); // the view is the dispatcher's
void mouseWheel(const sf::Event::MouseWheelScrollEvent& wheel);
void tableauTxtS(const sf::Event::TextEvent& text);
void defPlan(); // a new plane at the height cursor

// The tooltip at a point: none while the question waits or a drag is under way.
std::string createTip(int x, int y);

#pragma once
// The editor's one loop: the editor window's events, the 3D window's, then the frames.

#include <SFML/Window/Event.hpp>

constexpr unsigned createWidth = 1050;
constexpr unsigned createHeight = 846;
constexpr unsigned createFrameLimit = 60; // passes a second; keeps an idle loop off the CPU

void dispatchCreate(const sf::Event& event);
void dispatch3D(const sf::Event& event);
void createDraw();
void quenlayPass();
int quenlayMain(int argc, const char* const* argv);

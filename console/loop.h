#pragma once
// The console's one loop: every window's events, then every open window's frame.

#include <SFML/Window/Event.hpp>

void dispatchPrincipale(const sf::Event& event);
void dispatchInput(const sf::Event& event);
void dispatchInputFile(const sf::Event& event);
void dispatchSelectGrp(const sf::Event& event);
void dispatch3D(const sf::Event& event);
void dispatchParam(const sf::Event& event);

// One pass: events of each window in turn, then the frames. Returns while the
// main window is open.
void orviloPass();

// Entry point behind main(): start-up, then passes until the main window closes.
int orviloMain(int argc, const char* const* argv);

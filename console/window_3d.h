#pragma once
// The console's 3D window: opening, closing, events and frame.

#include <SFML/Window/Event.hpp>

constexpr unsigned view3DSize = 800; // square, not resizable

void create3DWindow(); // the bare window, at its size, title and context, beside the main one
void open3D();         // the 3D icon: window, camera reset, offsets, rotation step 2.0
void close3D();        // rotation step back to 0.1, window closed
void dispatch3D(const sf::Event& event);
void draw3D(); // one frame, while the window is open
bool window3DAnimating();

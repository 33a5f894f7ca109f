#pragma once
// The console's room window (common/room_window.h): its spheres, its marker
// cube, and the rotation step while it is open.

#include "common/room_window.h"

#include <SFML/Window/Event.hpp>

void create3DWindow(); // the bare window beside the main one
void open3D();         // the 3D icon: window, view started, rotation step 2.0
void close3D();        // rotation step back to 0.1, window closed
void dispatch3D(const sf::Event& event);
void draw3D(); // one frame, while the window is open
bool window3DAnimating();

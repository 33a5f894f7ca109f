#pragma once
// The console's room window (common/room_window.h): its spheres, its marker
// cube, and the rotation step while it is open.

#include "common/room_window.h"
#include "common/window_pass.h"

#include <SFML/Window/Event.hpp>

void create3DWindow(); // the bare window beside the main one
void open3D();         // the 3D icon: window, view started, rotation step 2.0
void close3D();        // rotation step back to 0.1, window closed
void dispatch3D(const sf::Event& event);
void draw3DPicture(); // the frame's picture, inside the pass's frame
bool window3DAnimating();

// The window as the loop's pass takes it.
inline constexpr WindowEntry view3DEntry{&win3D, dispatch3D, draw3DPicture, window3DAnimating,
                                         roomTipAt};

void draw3D(); // one whole frame, as the pass draws it, while the window is open

#pragma once
// The room window both programs open beside their main window: the window,
// its size and title, the pan at each opening, the wall texture and the arrow
// overlays, the arrows' tips, the mouse and the frame. A program hands in the
// spheres it shows, and what else it draws in the room.

#include "common/shaded_spheres.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <string>
#include <vector>

extern sf::RenderWindow win3D; // "Vue 3D", opened on demand

constexpr unsigned view3DSize = 800; // square, not resizable

// The wall texture and the overlays from the image folder, the overlays at
// their places; false at the first missing file.
bool loadRoomImages(const std::string& gui);

// The bare window at its size, title and context, `gap` pixels right of
// `beside`, level with its top.
void createRoomWindow(const sf::Window& beside, int gap);

// At each opening, after the window: GL set-up, camera reset, the pan at its
// opening values. The spheres' images follow (setSphereImages).
void startRoomView();

// The window's events; Closed calls `close` (the program's window set closes
// the window, with what closing does in that program).
void dispatchRoom(const sf::Event& event, void (*close)());

// The frame's picture: the spheres, the walls, `inRoom` (nullptr: nothing),
// the overlays; the loop's pass brackets it, adds the tip and shows it.
void drawRoom(const std::vector<Sphere>& spheres, void (*inRoom)() = nullptr);

// The view moves by itself while a button is held (the arrows turn the
// camera; the console's held tools turn its scene).
bool roomAnimating();

// The tip of the arrow at (x, y) in the window's pixels; empty elsewhere:
// the pass's tip lookup.
std::string roomTipAt(int x, int y);

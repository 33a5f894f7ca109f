#pragma once
// The OpenGL room view both programs carry: its window, GL set-up, drawing
// primitives, frame bracket and mouse handlers. The camera arithmetic is in
// common/camera3d.h.

#include "common/camera3d.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

class GLUquadric;

// ---- 3D window (each program defines its own) ----
extern sf::RenderWindow win3D; // "Vue 3D", opened on demand

extern GLUquadric* quadratic; // shared by every sphere, one for the whole run

inline const sf::Color roomColour(6, 12, 27, 1); // what the room is seen against

// Resets the camera; sets up the GL state only when the 3D window is open, so
// that the start-up call does not alter another window's context.
void init3D();

// Left wall, back wall and floor, translucent, with the bound texture.
void drawMur(float sx, float sy);
// The small six-coloured cube of the console.
void drawCube(float a, float b, float c);
// One sphere per object (console) or speaker (editor): each program has its own.
void drawSprite();
// One textured sphere of the shared mesh at (x, y, z).
void drawSphere(const sf::Texture& texture, float x, float y, float z, float radius);

// Every mouse move of win3D.
void onMouseMove3(sf::Event event);
// Every frame of win3D in which the left button is down.
void onButtonPressed3();

// The view moves by itself while a button is held: the arrows turn the camera
// (left) and the console's held tools turn the scene (right).
bool view3DAnimating();

// Frame bracket of win3D. begin: context current, library states saved, the
// three clears, camera, current colour and fill style. end: the polled arrows,
// shown, states restored, context released.
void begin3DFrame();
void end3DFrame();
// Walls with the grid texture bound around them.
void drawWalls(const sf::Texture& grid);

// How spheres are drawn: from a display list compiled once per window, or
// tessellated each time (benchmarks compare the two).
enum class SphereMesh { Compiled, Immediate };
void setSphereMesh(SphereMesh mesh);

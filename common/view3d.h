#pragma once
// The OpenGL room view both programs carry: its window, GL set-up, drawing
// primitives, frame bracket and mouse handlers. The camera arithmetic is in
// common/camera3d.h.

#include "common/camera3d.h"
#include "common/shaded_spheres.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>
#include <vector>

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
// The frame's spheres, in order, the way setSphereMesh chose, with the current
// colour.
void drawSpheres(const std::vector<Sphere>& spheres);
// The atlas of the shaded spheres' images: images[i] is the place, in texels,
// of the image that Sphere::image i names. Kept by reference.
void setSphereImages(const sf::Texture& atlas, const std::vector<sf::IntRect>& images);

// Every mouse move of win3D.
void onMouseMove3(sf::Event event);
// Every frame of win3D in which the left button is down.
void onButtonPressed3();

// The view moves by itself while a button is held: the arrows turn the camera
// (left) and the console's held tools turn the scene (right).
bool view3DAnimating();

// Frame bracket of win3D. begin: context current, library states saved, the
// clear, camera, current colour and fill style. end: the polled arrows,
// shown, states restored, context released.
void begin3DFrame();
void end3DFrame();
// Walls with the grid texture bound around them.
void drawWalls(const sf::Texture& grid);

// How spheres are drawn: shaded polygons with the quadric's picture where
// shaders and an atlas exist, else the quadric from a display list compiled
// once per window. Benchmarks and pixel tests compare the two.
enum class SphereMesh { Shaded, Compiled };
void setSphereMesh(SphereMesh mesh);
// Whether drawSpheres now draws shaded polygons.
bool spheresShaded();

// How a frame starts: one clear to the room's colour; or as before (the
// benchmarks' baseline), a clear to the main windows' colour, a clear of the
// colour and depth buffers, then the room's colour.
enum class FrameClears { One, Former };
void setFrameClears(FrameClears clears);

#pragma once
// The room window's OpenGL: its set-up, drawing primitives and frame
// bracket. The window is common/room_window.h's; the camera arithmetic is in
// common/camera3d.h.

#include "common/camera3d.h"
#include "common/shaded_spheres.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <vector>

class GLUquadric;

extern GLUquadric* quadratic; // shared by every sphere, one for the whole run

inline const sf::Color roomColour(6, 12, 27, 1); // what the room is seen against

// The quadric, made once for the run, and the camera reset: at start-up and
// at each opening, when no other window's context is altered.
void init3D();
// The GL state and sphere list of a room window just opened (a new window
// has a new context), vertical synchronisation on.
void setUpRoomGL(sf::RenderWindow& window);

// Left wall, back wall and floor, translucent, with the bound texture.
void drawMur(float sx, float sy);
// The small six-coloured cube of the console.
void drawCube(float a, float b, float c);
// The frame's spheres, in order, the way setSphereMesh chose, with the current
// colour.
void drawSpheres(const std::vector<Sphere>& spheres);
// The atlas of the shaded spheres' images: images[i] is the place, in texels,
// of the image that Sphere::image i names. Kept by reference.
void setSphereImages(const sf::Texture& atlas, const std::vector<sf::IntRect>& images);

// The start of the room window's picture, inside the pass's frame (context
// current, library states saved): the clear, camera, current colour and fill
// style.
void begin3DFrame(sf::RenderWindow& window);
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

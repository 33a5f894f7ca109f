#pragma once
// The OpenGL room view both programs carry: camera state and its set-up.

#include <SFML/Graphics/RenderWindow.hpp>

class GLUquadric;

// ---- 3D window (each program defines its own) ----
extern sf::RenderWindow win3D; // "Vue 3D", opened on demand

// ---- Camera ----
extern float Theta;                  // azimuth, degrees
extern float Phi;                    // elevation, degrees
extern float rxquad, ryquad, rzquad; // eye = (-rxquad, ryquad, rzquad)
extern float oldX, oldY;             // pointer at the previous 3D mouse move
extern float tx, ty;                 // translation of the scene
extern float w3WxScale, w3HyScale;   // view scale factors
extern GLUquadric* quadratic;        // shared by every sphere

constexpr float defTheta = 52.5f;
constexpr float defPhi = -40.5f;

// Resets the camera; sets up the GL state only when the 3D window is open, so
// that the start-up call does not alter another window's context.
void init3D();

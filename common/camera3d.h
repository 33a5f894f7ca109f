#pragma once
// The 3D view's camera: its angles, their limits, the terms the frame places
// the eye with, and what the two mouse handlers do to them. No window and no
// OpenGL here; common/view3d.h reads the mouse and calls these.

// ---- Camera ----
extern float Theta;                  // azimuth, degrees
extern float Phi;                    // elevation, degrees
extern float rxquad, ryquad, rzquad; // eye = (-rxquad, ryquad, rzquad)
extern float oldX, oldY;             // pointer at the previous 3D mouse move
extern float tx, ty;                 // translation of the scene
extern float w3WxScale, w3HyScale;   // view scale factors

constexpr float defTheta = 52.5f;
constexpr float defPhi = -40.5f;

// Angles to their start values, camera terms from them; scale factors to 1.
void resetCamera();

// rxquad = cos Theta, ryquad = sin Phi, rzquad = sin Theta (double precision).
void updateCameraTerms();

// A mouse move at (x, y) in win3D pixels, with the left button down or not:
// traced, and while dragging each event turns both angles half a degree.
void mouseMove3(int x, int y, bool leftDown);

// The left button held at (x, y) in win3D pixels for one frame: with the
// focus, traced and every arrow zone holding the point steps its value.
void buttonPressed3(int x, int y, bool focused);

// The tooltip of the arrow at (x, y) in win3D pixels; empty elsewhere.
const char* arrowTipAt(int x, int y);

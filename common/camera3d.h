#pragma once
// The room view's camera: its angles, their limits, the eye the frame looks
// from, and what dragging and the overlays' arrows do to them. No window and
// no OpenGL here; common/room_window.h reads the mouse and calls these.

// ---- Camera ----
extern float azimuth;   // degrees about the vertical axis
extern float elevation; // degrees above the floor's plane
// The eye's terms from the angles; the frame looks from (-eyeAcross,
// eyeHeight, eyeDepth) at the origin.
extern float eyeAcross, eyeHeight, eyeDepth;
extern float lastPointerX, lastPointerY; // pointer at the previous mouse move
extern float panX, panY;                 // the room shifted across and up
extern float viewScaleX, viewScaleY;     // the room and the arrow zones stretched

constexpr float startAzimuth = 52.5f;
constexpr float startElevation = -40.5f;

// Where the overlays lie in the room window, in unscaled pixels: the turning
// arrows and the panning arrows (their zones below are read from there).
struct OverlayPlace {
    float x, y;
};
constexpr OverlayPlace turnArrowsAt{18, 620}, panArrowsAt{18, 710};

// Angles to their start values, eye from them; scale factors to 1.
void resetCamera();

// eyeAcross = cos azimuth, eyeHeight = sin elevation, eyeDepth = sin azimuth
// (double precision).
void updateCameraTerms();

// A mouse move at (x, y) in window pixels, with the left button down or not:
// traced, and while dragging each event turns both angles half a degree.
void mouseMove3(int x, int y, bool leftDown);

// The left button held at (x, y) in window pixels for one frame: with the
// focus, traced and every arrow zone holding the point steps its value.
void buttonPressed3(int x, int y, bool focused);

// The tooltip of the arrow at (x, y) in window pixels; empty elsewhere.
const char* arrowTipAt(int x, int y);

#pragma once
// The plan view's geometry: pointer positions to speaker coordinates and
// back, the height cursor's scale and place, and where plane boxes and the
// active-plane marker go. Everything follows base3Dy, nothing reads a window.

#include "editor/speaker.h"

#include <SFML/System/Vector2.hpp>

constexpr float markerSize = 24;   // a speaker's square on the plan
constexpr float frontHeight = 425; // height of the room's front (fFront)
constexpr float cursorWidth = 85;  // the height cursor (curseurV)
// A plane box as drawn, which is where a press takes it: a taller square
// would reach the All and N° boxes under the lowest planes.
constexpr float planeBoxWidth = 65, planeBoxHeight = 24;

// The plan's drawing rectangle (fPlani).
struct PlanRect {
    float left, top, width, height;
};
PlanRect planRect();

// Strictly inside the clickable plan area: the grid and half a marker around it.
bool inPlanArea(int x, int y);

// Values beyond +-0.99 (after widening to double) become +-1.
float planClamp(float value);

// Pointer to (x, y) of a speaker, each clamped. A pointer on a grid line (or
// a pixel beside it) gives that line's value exactly; with `snap`, every
// coordinate goes to its nearest line.
sf::Vector2f planFromPixel(int x, int y, bool snap = false);

// Where a speaker's place is on the plan, and the top-left corner of its
// marker, centred on that place.
sf::Vector2f planPixel(float x, float y);
sf::Vector2f markerCorner(float x, float y);

// Strictly inside the speaker's marker.
bool markerContains(const nSpeaker& s, int x, int y);

// The row on the active plane whose marker holds the point and is drawn on
// top (the last in table order), or -1.
int speakerAt(int x, int y);

// Height shown by the cursor at a pixel offset, clamped like the plan; the
// two offsets around the middle both read 0.
float cursorHeight(float offset);
// The offset at which the cursor shows a height.
float cursorOffsetFor(float height);

// A height as planes keep it: three decimals, no negative zero.
float planeHeight(float height);

// Top-left corner of the height cursor at a pixel offset.
sf::Vector2f cursorPosition(float offset);

// A plane box made at the cursor, and the marker beside it.
sf::Vector2f cursorPlaneBox(sf::Vector2f cursor);
sf::Vector2f rightRedBesideCursor(sf::Vector2f cursor);

// A loaded plane's box and the marker beside it; a height far outside the
// room puts them far off screen, at a finite place.
sf::Vector2f loadedPlaneBox(float z);
sf::Vector2f rightRedOfLoadedPlane(float z);

// The marker beside a box chosen by a press.
sf::Vector2f rightRedBesideBox(sf::Vector2f box);

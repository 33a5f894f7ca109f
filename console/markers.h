#pragma once
// Where each object's marker lies in each view of the main window, and which
// marker a point falls on: the drawing places markers here, the clicks and
// the tooltips look them up here.

#include "console/entree.h"
#include "console/object_moves.h"
#include "console/view_mapping.h"

#include <cstdint>
#include <optional>

constexpr float markerSize = 24; // markers are 24 x 24 before the perspective scale

// The marker's top-left corner and scale (1 but in the perspective view).
MarkerPlace markerPlace(View view, const entree& e);

// The object whose marker is on top at a point of a view: the active object
// first, then the one drawn last.
std::optional<std::int32_t> markerAt(View view, float fx, float fy);

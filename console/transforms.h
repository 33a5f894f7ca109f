#pragma once
// Turning and spreading sets of objects: the active object, its group or the
// whole scene, as the move mode says.

#include <SFML/System/Vector3.hpp>

// Mean position (x, y, z) of the active object's group; the origin when no
// object is active.
sf::Vector3f defGrpBarycentre();

// One step of pTheta degrees, clockwise in the view that shows the pair turned:
// rotateY3D turns (z, x), rotateX3D (z, y), rotateZ3D (x, y). Nothing is sent.
void rotateX3D();
void rotateY3D();
void rotateZ3D();

// Moves every member of the active group by d on each axis, away from the
// group's centre when d > 0 and towards it when d < 0, then sends the members.
void defGrpExpansion(float d);

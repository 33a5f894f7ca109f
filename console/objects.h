#pragma once
// Creating and deleting objects; each sends the positions concerned.

#include "console/entree.h"

#include <cstdint>

void objetCreate();               // appends a default object and makes it active
void nSelectMixer();              // selects or creates the object of the track field's track
void delObjet(std::int32_t i);    // deletes object i after sending it to the centre
void delGrpObjet(std::int32_t i); // deletes object i and every object of its group
void delAllObjet();               // deletes every object

// The active object, or nullptr when objActif designates none.
entree* activeObject();

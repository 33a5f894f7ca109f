#pragma once
// Creating and deleting objects; each sends the positions concerned. A
// deleted object's track that another object still uses gets that object's
// position back.

#include "console/entree.h"

#include <cstddef>
#include <cstdint>

void objetCreate(); // appends a default object and makes it active

// Selects or creates the object of the track field's track.
enum class Selected { NoTrack, Found, Created };
Selected nSelectMixer();

void delObjet(std::int32_t i);           // deletes object i after sending it to the centre
std::size_t delGrpObjet(std::int32_t i); // deletes object i and its group; how many went
void delAllObjet();                      // deletes every object

// Object i moves to another track: the new track's plug-in gets its position,
// and the old one goes back to the centre unless another object still uses it
// (it then gets that object's position).
enum class OldTrack { Unchanged, Centred, Shared };
OldTrack changeTrack(std::int32_t i, std::int32_t track);

// The active object, or nullptr when objActif designates none.
entree* activeObject();

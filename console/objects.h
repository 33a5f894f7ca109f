#pragma once
// Creating and deleting objects; each sends the positions concerned. A
// deleted object's track that another object still uses gets that object's
// position back.

#include "console/entree.h"

#include <cstddef>
#include <cstdint>

// Sends object i's position (i must exist) to its track's plug-in; its track
// becomes the last sent.
void sendObjectPosition(std::int32_t i);

// Appends a default object on the track, makes it active and sends it.
void objetCreate(std::int32_t track);

// Makes the first object of the track active, or creates one there (sent);
// NoTrack is the window's, for a field that holds no track.
enum class Selected { NoTrack, Found, Created };
Selected nSelectMixer(std::int32_t track);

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

#pragma once
// The console following what the DAW plays: the link to the DAW's surface,
// and the objects moved where their tracks' plug-ins are, never out of the
// user's hand and never sent back to the DAW.

#include "console/daw_link.h"

#include <cstdint>
#include <string>

constexpr std::int32_t dawDefaultFollowPort = 3818; // the DAW's WebSockets surface

// Whether the console follows the DAW; the link is closed while it does not.
bool followingDaw();
void setFollowingDaw(bool on);

// Called by the loop every pass with the surface's host and port: aims the
// link, moves the objects whose tracks the DAW moved, prints one trace line a
// moved track. True when an object moved (the views need drawing).
bool pollDawFollowing(const std::string& host, std::int32_t port);

// The console sent a track's position: the DAW's report of it is an echo,
// and the track stays in the user's hand for a moment. `object` sent it.
void noteSentPosition(std::int32_t track, std::int32_t object, float x, float y, float z);

// For the tool bar and the status line.
DawLink::State dawLinkState();
std::string dawLinkWhy();
double dawSeconds();
bool dawRolling();

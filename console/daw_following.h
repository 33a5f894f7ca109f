#pragma once
// The console following what the DAW plays: the link to the DAW's surface,
// and the objects moved where their tracks' plug-ins are, never out of the
// user's hand and never sent back to the DAW.

#include "console/daw_link.h"

#include <cstdint>
#include <optional>
#include <string>

constexpr std::int32_t dawDefaultFollowPort = 3818; // the DAW's WebSockets surface

struct FollowPass {
    bool moved = false; // an object moved: the views need drawing
    std::string news;   // for the status line: the link came or went; empty: nothing new
};

// Called by the loop every pass, whether the user follows the DAW and where
// its surface is: aims the link (closed while not following), moves the
// objects whose tracks the DAW moved, prints one trace line a moved track.
FollowPass pollDawFollowing(bool on, const std::string& host, std::int32_t port);
// The last pass moved an object.
bool dawFollowMoved();
// The last pass changed what the tool bar shows of the DAW (link, transport, clock).
bool dawBarChanged();

// The console sent a track's position (an OSC listener): the DAW's report of
// it is an echo, the track stays in the user's hand for a moment, and the
// object that sent it (-1: none) is the one that shows what the DAW plays.
void noteSentPosition(std::int32_t track, std::int32_t object, float x, float y, float z);

// The DAW may move objects at any moment: it rolls, or moved one a moment ago.
bool dawMayMoveSoon();

// For the tool bar and the status line.
DawLink::State dawLinkState();
std::string dawLinkWhy();
double dawSeconds();
bool dawRolling(); // as last told, while the link is up
// The DAW's playhead while the link is up and the DAW has told it; nothing
// otherwise (no DAW, following off, a new connection not told yet).
std::optional<double> dawTime();

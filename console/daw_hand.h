#pragma once
// What the console's hand holds, for the DAW's window: per track the last
// position sent, whether a drag holds it, and how many positions it sent.
// The DAW has no message that touches a plug-in's lane; the hook the session
// command installs in its window reads this and touches the lanes, so that a
// move made while stopped stays and a drag during a roll is written only
// while it is held.

#include <cstdint>
#include <map>
#include <string>

struct DawHand {
    struct Track {
        bool held = false;
        float x = 0, y = 0, z = 0;
        std::uint64_t sent = 0; // positions sent so far
    };
    std::map<std::int32_t, Track> tracks;
    std::int32_t rendu = 0; // the renderer bus's strip; 0: a plug-in per track
};

// A position sent for a track (an OSC listener's part).
void noteHandSent(DawHand& hand, std::int32_t track, float x, float y, float z);

// The file's text: "rendu STRIP", then "TRACK HELD X Y Z COUNT" a track.
std::string handText(const DawHand& hand);

// The console's own: positions noted as they are sent, the tracks held read
// from the drag under way, written to the file when something changed (each
// pass at most), and let go of when the console closes.
void noteSentToHand(std::int32_t track, float x, float y, float z);
void writeHand(const std::string& path);
void releaseHand(const std::string& path);

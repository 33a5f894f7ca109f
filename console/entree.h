#pragma once

#include <cstdint>

// One sound object: one DAW track. The markers that show it are drawn from
// the group textures by the drawing code, so the record stays plain data.
struct entree {
    std::int32_t track = 0;    // DAW strip of every message sent for it
    std::int32_t groupe = 0;   // colour group, 0 to 31
    std::int32_t select = 0;   // flag toggled in the input window
    float x = 0, y = 0, z = 0; // room position; y is the height
    float r = 0;               // sphere radius in the 3D window
};

constexpr int groupCount = 32;

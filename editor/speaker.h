#pragma once

#include <cstdint>

// One loudspeaker. Towards the user and the plug-in the axes are named
// X = y, Y = z (height), Z = x; only the layout file keeps this order.
struct nSpeaker {
    std::int32_t sortie = 0; // output number; 0: no output
    std::int32_t canal = 0;  // channel number
    float x = 0;             // across the plan view
    float y = 0;             // along the plan view
    float z = 0;             // height of its plane
};

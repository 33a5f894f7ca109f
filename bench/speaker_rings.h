#pragma once
// The benchmarks' layouts: rings of eight speakers, one plane per ring from
// the floor up, every row with its own output.

#include "editor/speaker.h"

#include <cmath>
#include <vector>

inline std::vector<nSpeaker> speakerRings(int count) {
    constexpr int ringSize = 8;
    constexpr float ringRadius = 0.9f;
    constexpr float pi = 3.14159265f;
    const int planes = (count + ringSize - 1) / ringSize;
    std::vector<nSpeaker> table;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * pi * static_cast<float>(i % ringSize) / ringSize;
        const int plane = i / ringSize;
        const float z =
            planes == 1 ? 0.0f : -1.0f + 2.0f * static_cast<float>(plane) / (planes - 1);
        table.push_back(
            {i + 1, i + 1, ringRadius * std::cos(angle), ringRadius * std::sin(angle), z});
    }
    return table;
}

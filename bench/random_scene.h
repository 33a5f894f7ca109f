#pragma once
// The console benchmarks' scenes: objects of random groups spread over the
// room, seeded by their count so that every run draws the same scene.

#include "console/globals.h"

#include <cstdint>
#include <optional>
#include <random>

// x, when given, puts every object at that x (outside the room, say).
inline void fillRandomScene(unsigned count, std::optional<float> x = std::nullopt) {
    std::mt19937 random(count);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    std::uniform_int_distribution<int> group(0, groupCount - 1);
    tabEntree.assign(count, entree{});
    for (unsigned i = 0; i < count; ++i) {
        entree& e = tabEntree[i];
        e.track = static_cast<std::int32_t>(i);
        e.groupe = group(random);
        e.x = coordinate(random);
        e.y = coordinate(random);
        e.z = coordinate(random);
        e.r = defRadius;
        if (x) e.x = *x;
    }
}

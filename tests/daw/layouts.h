#pragma once
// The test layouts, each built into a plug-in once per run.

#include "editor/speaker.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

struct TestLayout {
    std::string name;
    std::vector<nSpeaker> table;
};

// A speaker at each end of each axis, in the editor's record: front and back
// (x), the listener's right and left (y, drawn at the bottom and the top of
// the plan), above and below (z). Outputs 1 to 6 in that order.
inline const TestLayout axesLayout{"3axes",
                                   {{1, 1, 0.9f, 0, 0},
                                    {2, 2, -0.9f, 0, 0},
                                    {3, 3, 0, 0.9f, 0},
                                    {4, 4, 0, -0.9f, 0},
                                    {5, 5, 0, 0, 0.9f},
                                    {6, 6, 0, 0, -0.9f}}};

// count speakers in rings of eight at radius 0.8, one ring per plane from the
// floor up, every third row without an output (not in the plug-in).
inline std::vector<nSpeaker> rings(int count) {
    const int planes = (count + 7) / 8;
    std::vector<nSpeaker> table;
    int output = 0;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * (i % 8) / 8 + 0.3 * (i / 8);
        const float z =
            planes == 1 ? 0.25f : static_cast<float>(-0.75 + 1.5 * (i / 8) / (planes - 1));
        // Three decimals, as the layout file and the plug-in's text keep them.
        const auto round3 = [](double v) {
            return static_cast<float>(std::round(v * 1000) / 1000);
        };
        table.push_back({++output, output, round3(0.8 * std::cos(angle)),
                         round3(0.8 * std::sin(angle)), round3(z)});
        if (i % 3 == 2) table.push_back({0, 99, 0.5f, 0.5f, round3(z)});
    }
    return table;
}

inline void PrintTo(const TestLayout& l, std::ostream* os) {
    *os << '"' << l.name << "\", " << l.table.size() << " rows";
}

inline std::vector<TestLayout> testLayouts() {
    return {
        {"solo", {{1, 1, 0.5f, -0.5f, 0.25f}}}, {"ring8", rings(8)}, {"dome64", rings(64)},
        {"salle avec blancs", rings(5)},        axesLayout,
    };
}

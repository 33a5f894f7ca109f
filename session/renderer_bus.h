#pragma once
// The session's second layout, for pieces with many objects: one bus whose
// plug-in renders every track (N inputs, M outputs), instead of a plug-in of
// M outputs on each of the N tracks. The DAW then carries N + M channels,
// not N x M. Track k feeds the bus's input k; the bus's outputs go to the
// speakers.

#include "common/daw_names.h"
#include "editor/speaker.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The layout's speakers as the editor loads them from its file's text, for
// the renderer's FAUST text.
std::vector<nSpeaker> layoutTable(std::string_view layout);

// Whether a session file holds the renderer bus.
bool hasRendererBus(std::string_view xml);

// Where the renderer of `inputs` sources is built from, and the bundle it is
// installed as.
struct RendererBuild {
    std::string script; // buildPlugin.sh
    std::string home;
    std::string layout;
    int inputs = 0;
};

// The layout's renderer of that many inputs installed in HOME/.lv2 with M
// outputs: written to HOME/orvilo/DSP/inputsN/LAYOUT.dsp and built when its
// bundle is missing or was built from another text. The URI, or an empty
// one with why in `why` (in the user's language, with what to do). Says on
// standard output when it builds.
std::string installRenderer(const RendererBuild& build, const std::vector<nSpeaker>& table,
                            int outputs, std::string& why);

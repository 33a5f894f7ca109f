#pragma once
// The names the session command gives the DAW's strips, by which the console
// finds them again in what the DAW reports.

// Track N's strip is "Piste N".
constexpr const char* trackStripPrefix = "Piste ";
// The renderer bus; it comes right after tracks 1 to N, so the DAW's OSC
// surface counts it as strip N + 1, and its plug-in's parameters 3k-2, 3k-1,
// 3k (from 1) are track k's X, Y, Z.
constexpr const char* rendererBusName = "Rendu";

#include <string>

// What the console's hand holds, written by the console for the DAW's window
// (the hook the session command installs reads it). Its folder is made by the
// session command only: a console with no session writes nothing.
inline std::string handFilePath(const std::string& home) {
    return home + "/.local/state/orvilo/main-du-pupitre";
}

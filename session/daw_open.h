#pragma once
// Whether the DAW has a session open: it would write its own state over
// whatever is changed meanwhile at its next save. The DAW leaves no mark in
// the session's folder, so its processes are looked at: the session named
// on its command line (the GUI's, a headless script's), or a file of it open.

#include <filesystem>
#include <string>
#include <vector>

// The DAW's processes that hold the session in `dir`, by process id.
std::vector<int> dawsHolding(const std::filesystem::path& dir,
                             const std::filesystem::path& proc = "/proc");

// Whether a process's program (its file's name) is one of the DAW's.
bool isDawProgram(const std::string& program);

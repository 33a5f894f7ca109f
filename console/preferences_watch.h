#pragma once
// The preferences file taken again when another program changes it while the
// console runs: the session command points the console at a renderer bus,
// or back at each track's plug-in, without the console being restarted.

#include <chrono>

// Looks at the file about once a second; when it changed, reads it again and,
// when where positions go changed, sends every object's position there, so
// that the DAW holds what the console shows. True when the file was taken.
bool takeChangedPreferences(std::chrono::steady_clock::time_point now);

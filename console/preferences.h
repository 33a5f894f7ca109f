#pragma once
// "preferences.spc": DAW, host, port (and last track); the user's own file or
// the install directory's, as common/preferences_line.h says.

#include "common/preferences_line.h"
#include "common/save_file.h"

#include <string>

constexpr const char* preferencesFile = "preferences.spc";

// Makes the install directory the working directory, then reads the file
// (the shipped file's lines first, as common/preferences_line.h says).
void readParam();
// The file read changed since the console last read or wrote it (another
// program wrote it, or the user's own file appeared).
bool preferencesFileChanged();
// Reads it again from the start-up values, so that a key removed from the
// file goes back to its default; the last sent track stays.
void reloadParam();
// Writes the four lines to the file the user's preferences go to, from the
// install directory, making the user's missing folders (never the home
// directory itself).
SaveOutcome validerParam();
// The file validerParam writes.
std::string preferencesTarget();

// Applies one line of the file; unknown keys and values that do not convert
// leave everything as it was.
void applyParamLine(const std::string& line);

// The port typed so far; the port and its text stay when it holds no valid port.
void setPortFromText(const std::string& text);

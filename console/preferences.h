#pragma once
// "preferences.spc" in the install directory: DAW, host, port (and last track).

#include "common/preferences_line.h"

#include <string>

constexpr const char* preferencesFile = "preferences.spc";

// Makes the install directory the working directory, then reads the file.
void readParam();
// Writes the four lines back, from the install directory; false when the
// file could not be written.
bool validerParam();

// Applies one line of the file; unknown keys and values that do not convert
// leave everything as it was.
void applyParamLine(const std::string& line);

// The port typed so far; the port and its text stay when it holds no valid port.
void setPortFromText(const std::string& text);

#pragma once
// The directory of the editor's files: HOME/orvilo/DSP/, one base name for
// the layout, its HTML table and its FAUST source.

#include "common/messages.h"

#include <string>
#include <string_view>

// home + "/orvilo/DSP/" + the typed layout name + extension (".spc", ...).
std::string dspFilePath(std::string_view extension);

// Writes the whole file atomically, creating HOME/orvilo and HOME/orvilo/DSP
// first when they are missing. On failure prints fileError and returns false.
bool writeDspFile(const std::string& path, const std::string& content);

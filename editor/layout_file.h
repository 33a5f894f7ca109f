#pragma once
// Layout files, HOME/orvilo/DSP/NAME.spc: one line "sortie,canal,x,y,z," per
// speaker, in table order.

#include "editor/speaker.h"

#include <string>
#include <vector>

// The file's text for a table; floats in the stream's default notation.
std::string layoutText(const std::vector<nSpeaker>& table);

// Writes the layout named in the file-name box, the same as JSON (NAME.json),
// then its HTML table; shared outputs and channels are reported, not refused.
void saveSpace();

// Replaces the table with the named layout and rebuilds the planes from its
// heights. Without NAME.spc, NAME.json is imported. A layout that cannot be
// read, or that holds text but no valid line, changes nothing; a malformed
// line is skipped with a message.
void loadSpace();

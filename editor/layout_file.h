#pragma once
// Layout files, HOME/orvilo/DSP/NAME.spc: one line "sortie,canal,x,y,z," per
// speaker, in table order.

#include "editor/speaker.h"

#include <string>
#include <vector>

// The file's text for a table; floats in the stream's default notation.
std::string layoutText(const std::vector<nSpeaker>& table);

// Writes the layout named in the file-name box (or `name`), the same as JSON
// (NAME.json), then its HTML table; shared outputs and channels are reported,
// not refused. The status line says what was written where. True when the
// layout file was written: the layout is then the saved one, under that name.
bool saveSpace();
bool saveLayout(const std::string& name);

// Replaces the table with the named layout (or `name`) and rebuilds the
// planes from its heights; the last plane is active, no row is selected.
// Without NAME.spc, NAME.json is imported. A layout that cannot be read, or
// that holds text but no valid line, changes nothing; a malformed line is
// skipped with a message. The status line says what happened. True when the
// layout was opened: it is then the saved one, under that name.
bool loadSpace();
bool loadLayout(const std::string& name);

// Whether NAME.spc or NAME.json is there: saving NAME would replace a layout.
bool layoutExists(const std::string& name);

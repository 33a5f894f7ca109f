#pragma once
// The speaker table as an HTML table, HOME/orvilo/DSP/NAME.html, beside its layout.

#include "editor/speaker.h"

#include <string>
#include <vector>

// Columns Sorties, Canal, X (y), Y (z), Z (x); coordinates with 3 decimals.
std::string tableauHtml(const std::vector<nSpeaker>& table);

// Writes the table under the typed layout name (or `name`); nothing without
// a name. False when a file was due and not written.
void saveTableauHtml();
bool saveTableauHtml(const std::string& name);

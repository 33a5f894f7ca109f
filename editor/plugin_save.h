#pragma once
// The FAUST button: a plug-in is built only from a saved layout, so that the
// session command, which reads the layout file, meets the same speakers.

// Whether the typed name and the table can make a plug-in; when not, the
// status line says why and nothing is written.
bool pluginPossible();

// Saves the layout under the typed name (NAME.spc, .json, .html, as the save
// icon does), writes its FAUST source NAME.dsp and starts the plug-in's
// build; the status line says what was written. True when the build started.
bool savePlugin();

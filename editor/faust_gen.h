#pragma once
// The FAUST plug-in of a layout: one input spread over every speaker that has
// an output, with gain, low-pass, delay and reverb following the distance
// between the source and each speaker. Written to HOME/orvilo/DSP/NAME.dsp.

#include "editor/speaker.h"

#include <optional>
#include <string>
#include <vector>

// The file's whole text for the speakers whose output is not 0, numbered
// from 0 in table order. Nothing when no speaker has an output: the
// compiler rejects a matrix without outputs.
std::optional<std::string> faustSource(const std::string& name, const std::vector<nSpeaker>& table);

// The renderer of the table for `inputs` sources: one plug-in with that many
// inputs, each with the chain and the law of faustSource's single input at
// its own position. Its controls start with X, Y, Z of input 1, then of
// input 2, ... (parameters 3k-2, 3k-1, 3k of input k), labelled X01, Y01,
// Z01, ... with as many digits as the count needs. Nothing when no speaker
// has an output or inputs is under 1.
std::optional<std::string> rendererSource(const std::string& name,
                                          const std::vector<nSpeaker>& table, int inputs);

// Writes the plug-in of the table under the typed layout name; nothing
// without a name. True when the file was written. The status line says which
// file, or why none.
bool saveDSP();

// The name the DAW shows for NAME's plug-in.
std::string pluginDisplayName(const std::string& name);
// The name the DAW shows for NAME's renderer of `inputs` sources.
std::string rendererDisplayName(const std::string& name, int inputs);

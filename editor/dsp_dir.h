#pragma once
// The directory of the editor's files: HOME/orvilo/DSP/, one base name for
// the layout, its HTML table and its FAUST source.

#include "common/messages.h"
#include "common/save_file.h"

#include <string>
#include <string_view>

// home + "/orvilo/DSP", where the files go.
std::string dspDir();

// home + "/orvilo/DSP/" + a layout name (the typed one by default) + extension (".spc", ...).
std::string dspFilePath(std::string_view extension);
std::string dspFilePath(const std::string& name, std::string_view extension);

// A layout's name as the status line quotes it: « name ».
std::string quotedName(const std::string& name);

// "1 haut-parleur", "2 haut-parleurs": a count and its word.
std::string countOf(std::size_t n, const std::string& word);

// Writes the whole file atomically, creating HOME/orvilo and HOME/orvilo/DSP
// first when they are missing (never HOME). A file name holding a control
// character is refused, whatever led here. On failure prints fileError.
SaveOutcome writeDspFile(const std::string& path, const std::string& content);

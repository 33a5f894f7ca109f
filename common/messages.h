#pragma once
// Messages both programs print, word for word.

#include <string_view>

// Any file that cannot be opened, read or written.
inline constexpr std::string_view fileError = "Erreur à l'ouverture du fichier!";

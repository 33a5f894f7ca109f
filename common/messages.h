#pragma once
// Messages both programs print, word for word.

#include <string>
#include <string_view>

// Any file that cannot be opened, read or written.
inline constexpr std::string_view fileError = "Erreur à l'ouverture du fichier!";

// A file that holds text but not one line a loader can use: nothing is loaded.
inline std::string noValidLine(const std::string& path) {
    return "Aucune ligne valide dans " + path + " : rien n'est chargé.";
}

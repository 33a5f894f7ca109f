#pragma once
// A number of objects as the status line words it, in every window.

#include <cstddef>
#include <string>

// "1 objet", "2 objets".
inline std::string objectsText(std::size_t n) {
    return std::to_string(n) + (n > 1 ? " objets" : " objet");
}

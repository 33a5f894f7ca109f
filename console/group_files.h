#pragma once
// The group images, group 0 first; 18 and 23 share one picture.

#include "console/entree.h"

// clang-format off
inline constexpr const char* groupFiles[groupCount] = {
    "g7002.png", "g4813.png", "g7012.png",  "g7022.png", "g7010.png", "g7004.png", "g7017.png", "g7016.png",
    "g4794.png", "g7013.png", "g4894c.png", "g7009.png", "g7006.png", "g7019.png", "g7018.png", "g7014.png",
    "g6928.png", "g7003.png", "g5074.png",  "g7011.png", "g7007.png", "g7023.png", "g7021.png", "g5074.png",
    "g7005.png", "g5100.png", "g4906.png",  "g7001.png", "g7000.png", "g7020.png", "g4971.png", "g7024.png",
};
// clang-format on

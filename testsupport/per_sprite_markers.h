#pragma once
// The main window's content with its markers drawn one sprite each, over each
// group's own texture: the way before the atlas, kept as the reference the
// batched drawing must match pixel for pixel and as the benchmark's baseline.

#include "console/main_window.h"

inline void mainContentDrawPerSprite(sf::RenderTarget& target) {
    mainBackdropDraw(target);
    markersDrawPerSprite(target);
    activeRingDraw(target);
}

#pragma once
// The input window: the active object's track, group swatch and flag.

void setupInput(); // start-up: texts
void inputDraw();

#pragma once
// The file-name window (scene name to load or save) and the group palette.

void setupFile(); // start-up: text
void fileDraw();
void selectGrpDraw();

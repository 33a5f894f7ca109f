#pragma once
// The file-name window (scene name to load or save) and the group palette.

constexpr unsigned fileWidth = 208;
constexpr unsigned fileHeight = 58;
constexpr unsigned selectGrpWidth = 473; // the palette: 8 columns of 59, 4 rows of 32
constexpr unsigned selectGrpHeight = 128;

// (Re)create the windows at their initial size; the file window's title
// follows flagFileMode.
void openInputFile();
void openSelectGrp();
void setupFile(); // start-up: text
void fileDraw();
void selectGrpDraw();

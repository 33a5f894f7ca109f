#pragma once
// The file-name window asked for in one mode, by the icons and by the
// question: below both, so that neither window calls the other back.

#include <SFML/System/Vector2.hpp>

// Where the name field's cursor starts.
inline const sf::Vector2f fileNameCaret(200, 8);

// The open or floppy icon: the window in that mode, its name ready to be
// replaced by what is typed (OK without typing keeps it).
void showFileWindow(bool saving);

#pragma once
// The one text being typed, shared by the console's text fields: only the
// field being edited (inpIndex) receives it.

#include "console/globals.h"

#include <SFML/Config.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <string>

// Backspace removes the last character; codes above 127 are ignored (false);
// any other code, control characters included, is appended.
bool editLine(std::string& text, sf::Uint32 unicode);

// editLine for what the user means as text: control characters other than
// backspace are dropped, blanks too unless allowed. False when dropped.
bool editName(std::string& text, sf::Uint32 unicode, bool blanks);

// Return or line feed: the key that confirms a field.
bool isEnter(sf::Uint32 unicode);

// Starts editing `field` from an empty text, its cursor at (x, y); whatever
// another field was editing ends.
void startEntry(TextField field, float x, float y);
// No field receives typing any more.
void endEntry();
// Ends the entry when it belongs to `field` (its window closes, its object changes).
void endEntryOf(TextField field);

// True when the blinking cursor would look different from its last frame.
bool inpCurseurChanging();

// Draws the blinking cursor when `field` is the one being edited.
void drawInpCurseur(sf::RenderTarget& target, TextField field);
// The same for either of two fields of one window.
void drawInpCurseur(sf::RenderTarget& target, TextField field, TextField other);

#pragma once
// The one text being typed, shared by the console's text windows.

#include <SFML/Config.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <string>

// Backspace removes the last character; codes above 127 are ignored (false);
// any other code, control characters included, is appended.
bool editLine(std::string& text, sf::Uint32 unicode);

// editLine for names (scene names, host, port): control characters other than
// backspace are dropped, blanks too unless allowed. False when dropped.
bool editName(std::string& text, sf::Uint32 unicode, bool blanks);

// Starts an entry in field `index` with the cursor at (x, y).
void startEntry(int index, float x, float y);

// True when the blinking cursor would look different from its last frame.
bool inpCurseurChanging();

// Draws the blinking cursor into the window when an entry was ever started.
void drawInpCurseur(sf::RenderWindow& window);

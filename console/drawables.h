#pragma once
// The console's windows and everything they draw; all live for the whole run.

#include "console/entree.h"

#include <SFML/Graphics.hpp>
#include <array>

// ---- Windows ----
extern sf::RenderWindow winPrincipale; // "Vue de dessus", the main window
extern sf::RenderWindow winInput;      // "Input": the active object's track and group
extern sf::RenderWindow winInputFile;  // scene name, to load or save
extern sf::RenderWindow winSelectGrp;  // "Groupe": the palette of group colours
extern sf::RenderWindow winParam;      // preferences, titled "Vue 3D" as the 3D window is
extern sf::RenderWindow winQuestion;   // "Question": before changes are lost or a file replaced
// win3D: common/room_window.h
extern sf::ContextSettings settings; // context of the file, preferences and 3D windows
extern sf::Font font;                // "Arial.ttf", every text
extern sf::Text tipText;             // every window's tooltips
extern sf::Text statusText;          // the main window's status line
extern sf::Text questionText;        // the question window's text and buttons
extern sf::Text trackNumberText;     // the track numbers beside the markers

// ---- Group colours ----
extern std::array<sf::Texture, groupCount> tabTexture; // marker image of each group

// ---- Main window ----
extern sf::Texture imageF1, imageF2, imageF3, imageF4; // view images
extern sf::Sprite teteDessus, teteDroite, teteDos, pelmora3D;
extern sf::Texture imageF5, imageF6, imageF7, imageF8; // space, trash, trash2, trash3
extern sf::Sprite newConsoleIcon, trash, trash2, trash3;
extern sf::Texture imageF9, imageF10, imageF11; // move modes
extern sf::Sprite mv1, mv2, mv3;
extern sf::Texture imageF12, imageF13; // expansion, contraction
extern sf::Sprite expansion, contraction;
extern sf::Texture imageF21, imageF22, imageF23; // rotations about y, x, z
extern sf::Sprite roty, rotx, rotz;
extern sf::Texture imageF20, imageF14, imageF24, imageF25, imageF27, imageF16;
extern sf::Sprite winI3D, preferences, spaceNew, openFile, floppy, validSp;
extern sf::Texture inpbar1; // track field
extern sf::Sprite inpBarInput;
extern sf::Text labelInpBarText, inpBarText; // "Track : " and the typed track
extern sf::RectangleShape menuBar, verticalBar, horizontalBar, vBar1, hBar1, vBar2, hBar2;
extern sf::CircleShape selectMixer; // ring of the active object
extern sf::Texture imageF30;        // track numbers toggle
extern sf::Sprite numeros;
extern sf::RectangleShape moveModeMark; // under the icon of the active move mode

// ---- Input window ----
extern sf::Texture inpt, bNoSelect, bselect;
extern sf::Sprite inpInput, inpSelect, inpGroupe;
extern sf::Text labelInput, inpText, labelGroupe;

// ---- File-name window ----
extern sf::Texture imageF26, imageF28, imageF29; // field, OK, cancel
extern sf::Sprite file, fileok, fileAnnul;
extern sf::Text inpTextFile;

// ---- Group-selection window ----
extern sf::Texture selectC;
extern sf::Sprite selectGrp;

// ---- Preferences window ----
extern sf::Texture imageF15;
extern sf::Sprite param;
extern sf::CircleShape confDaw1; // marker of the chosen DAW
extern sf::Text defServeur, defPort;

// ---- Shared text cursor ----
extern sf::RectangleShape winInpCurseur;
extern sf::Clock clockCurseur;

// Places a text so that its right edge lies 2 pixels left of anchor (placeRight).
void rightAlign(sf::Text& text, float anchor, float y);

#pragma once
// The console's windows and everything they draw; all live for the whole run.
// A texture is named after its image file: "trash2.png" is trash2Image.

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
extern sf::Texture teteDessusImage, teteDroiteImage, teteDosImage, pelmora3DbImage; // view images
extern sf::Sprite teteDessus, teteDroite, teteDos, pelmora3D;
extern sf::Texture spaceImage, trashImage, trash2Image, trash3Image;
extern sf::Sprite newConsoleIcon, trash, trash2, trash3;
extern sf::Texture mv1Image, mv3Image, mvxImage; // move modes
extern sf::Sprite mv1, mv2, mv3;
extern sf::Texture expansionImage, contractionImage;
extern sf::Sprite expansion, contraction;
extern sf::Texture rotyImage, rotxImage, rotzImage; // rotations about y, x, z
extern sf::Sprite roty, rotx, rotz;
extern sf::Texture if3DImage, preferencesImage, spaceNewImage, openImage, floppyImage, rightImage;
extern sf::Sprite winI3D, preferences, spaceNew, openFile, floppy, validSp;
extern sf::Texture saisie2Image; // track field
extern sf::Sprite inpBarInput;
extern sf::Text labelInpBarText, inpBarText; // "Track : " and the typed track
extern sf::RectangleShape menuBar, verticalBar, horizontalBar, vBar1, hBar1, vBar2, hBar2;
extern sf::CircleShape selectMixer; // ring of the active object
extern sf::Texture numerosImage;    // track numbers toggle
extern sf::Sprite numeros;
extern sf::RectangleShape moveModeMark; // under the icon of the active move mode

// ---- Input window ----
extern sf::Texture saisieImage, bNoSelectImage, bselectImage;
extern sf::Sprite inpInput, inpSelect, inpGroupe;
extern sf::Text labelInput, inpText, labelGroupe;

// ---- File-name window ----
extern sf::Texture saisie3Image, okImage, bAnnulerImage;
extern sf::Sprite file, fileok, fileAnnul;
extern sf::Text inpTextFile;

// ---- Group-selection window ----
extern sf::Texture objetColorImage;
extern sf::Sprite selectGrp;

// ---- Preferences window ----
extern sf::Texture paramImage;
extern sf::Sprite param;
extern sf::CircleShape confDaw1; // marker of the chosen DAW
extern sf::Text defServeur, defPort;

// ---- Shared text cursor ----
extern sf::RectangleShape winInpCurseur;
extern sf::Clock clockCurseur;

// Places a text so that its right edge lies 2 pixels left of anchor (placeRight).
void rightAlign(sf::Text& text, float anchor, float y);

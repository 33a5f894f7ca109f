/*
 * Defines the windows, textures, sprites, texts and shapes that the console's windows share.
 * Everything starts default-constructed, with no window open and no image loaded, so each must be
 * created or loaded before it can show anything. The one function, rightAlign, places a text
 * through placeRight with a fixed gap.
 */
#include "console/drawables.h"

#include "common/ui.h"
#include "common/view3d.h"

sf::RenderWindow winPrincipale;
sf::RenderWindow winInput;
sf::RenderWindow winInputFile;
sf::RenderWindow winSelectGrp;
sf::RenderWindow winParam;
sf::RenderWindow winQuestion;
sf::ContextSettings settings;
sf::Font font;
sf::Text tipText, statusText, questionText, trackNumberText;

std::array<sf::Texture, groupCount> tabTexture;

// An SFML sprite only points at its texture. Declaring the textures first means they are destroyed
// after the sprites that show them.
sf::Texture teteDessusImage, teteDroiteImage, teteDosImage, pelmora3DbImage;
sf::Sprite teteDessus, teteDroite, teteDos, pelmora3D;
sf::Texture spaceImage, trashImage, trash2Image, trash3Image;
sf::Sprite newConsoleIcon, trash, trash2, trash3;
sf::Texture mv1Image, mv3Image, mvxImage;
sf::Sprite mv1, mv2, mv3;
sf::Texture expansionImage, contractionImage;
sf::Sprite expansion, contraction;
sf::Texture rotyImage, rotxImage, rotzImage;
sf::Sprite roty, rotx, rotz;
sf::Texture if3DImage, preferencesImage, spaceNewImage, openImage, floppyImage, rightImage;
sf::Sprite winI3D, preferences, spaceNew, openFile, floppy, validSp;
sf::Texture saisie2Image;
sf::Sprite inpBarInput;
sf::Text labelInpBarText, inpBarText;
sf::RectangleShape menuBar, verticalBar, horizontalBar, vBar1, hBar1, vBar2, hBar2;
sf::CircleShape selectMixer;
sf::Texture numerosImage;
sf::Sprite numeros;
sf::RectangleShape moveModeMark;

sf::Texture saisieImage, bNoSelectImage, bselectImage;
sf::Sprite inpInput, inpSelect, inpGroupe;
sf::Text labelInput, inpText, labelGroupe;

sf::Texture saisie3Image, okImage, bAnnulerImage;
sf::Sprite file, fileok, fileAnnul;
sf::Text inpTextFile;

sf::Texture objetColorImage;
sf::Sprite selectGrp;

sf::Texture paramImage;
sf::Sprite param;
sf::CircleShape confDaw1;
sf::Text defServeur, defPort;

sf::RectangleShape winInpCurseur;
sf::Clock clockCurseur;

// With anchor 200 the right edge lands at 198. Set the string first: the placement depends on the
// text's width.
void rightAlign(sf::Text& text, float anchor, float y) {
    constexpr float gap = 2;
    placeRight(text, anchor, y, gap);
}

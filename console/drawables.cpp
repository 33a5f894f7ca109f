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

sf::Texture imageF1, imageF2, imageF3, imageF4;
sf::Sprite teteDessus, teteDroite, teteDos, pelmora3D;
sf::Texture imageF5, imageF6, imageF7, imageF8;
sf::Sprite newConsoleIcon, trash, trash2, trash3;
sf::Texture imageF9, imageF10, imageF11;
sf::Sprite mv1, mv2, mv3;
sf::Texture imageF12, imageF13;
sf::Sprite expansion, contraction;
sf::Texture imageF21, imageF22, imageF23;
sf::Sprite roty, rotx, rotz;
sf::Texture imageF20, imageF14, imageF24, imageF25, imageF27, imageF16;
sf::Sprite winI3D, preferences, spaceNew, openFile, floppy, validSp;
sf::Texture inpbar1;
sf::Sprite inpBarInput;
sf::Text labelInpBarText, inpBarText;
sf::RectangleShape menuBar, verticalBar, horizontalBar, vBar1, hBar1, vBar2, hBar2;
sf::CircleShape selectMixer;
sf::Texture imageF30;
sf::Sprite numeros;
sf::RectangleShape moveModeMark;

sf::Texture inpt, bNoSelect, bselect;
sf::Sprite inpInput, inpSelect, inpGroupe;
sf::Text labelInput, inpText, labelGroupe;

sf::Texture imageF26, imageF28, imageF29;
sf::Sprite file, fileok, fileAnnul;
sf::Text inpTextFile;

sf::Texture selectC;
sf::Sprite selectGrp;

sf::Texture imageF15;
sf::Sprite param;
sf::CircleShape confDaw1;
sf::Text defServeur, defPort;

sf::RectangleShape winInpCurseur;
sf::Clock clockCurseur;

void rightAlign(sf::Text& text, float anchor, float y) {
    constexpr float gap = 2;
    placeRight(text, anchor, y, gap);
}

/*
 * Defines the editor's windows, images, texts and shapes as globals, all built empty before main:
 * no window is open and no texture or font is loaded yet. SFML sprites and texts only point to
 * their texture or font.
 */
#include "editor/drawables.h"

#include "common/view3d.h"

sf::RenderWindow winCreate;
sf::RenderWindow winQuestion;
sf::ContextSettings settings;
sf::Font font;

// Globals of one source file are destroyed in reverse order, so keep the font and textures defined
// above the sprites and texts that point to them.
sf::Texture pelmoraCreatebImage, curseurVImage, saisieImage, rightRedImage, speakerImage, openImage,
    floppyImage, faustideImage;
sf::Texture bNoSelectImage, bselectImage, repere3dImage, bvideImage, triTopImage, triBotImage,
    saisie3Image;
sf::Sprite fond3D2, curseurV, coordXbox, coordYbox, coordZbox, nbox, rightRed, speaker;
sf::Sprite fileOpen, fileSave, faustIde, overAll, repere1, boutonV, boutonV2, triTop, triBot;
sf::Sprite file, overNumeros;

sf::Text newFile, txtCvalue, txtBoxvalue;
sf::Text coordXlab, coordYlab, coordZlab, coordXtxt, coordYtxt, coordZtxt;
sf::Text labelOverAll, labelNumeros, titreTableau;
sf::Text tableauS, tableauC, tableauX, tableauY, tableauZ, tableauXb, tableauZb;
sf::Text boutonTxt, boutonTxt2, tableauValue;
sf::Text txtStatus, txtTip, txtNumero, txtQuestion;

sf::RectangleShape fFront, fRect, fPlan, fPlani;
sf::RectangleShape sTableau, sTableau2, sTableau4, sTableau5;
sf::RectangleShape sTableauFslider, sTableauSlider, selectSpeaker, pSpeaker;
sf::RectangleShape fNumero, caret;

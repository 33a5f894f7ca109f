#include "editor/drawables.h"

#include "common/view3d.h"

sf::RenderWindow winCreate;
sf::RenderWindow winQuestion;
sf::ContextSettings settings;
sf::Font font;

sf::Texture imageF1, imageF2, imageF3, imageF4, imageF5, imageF6, imageF7, imageF8;
sf::Texture imageF9, imageF10, imageF11, imageF12, imageF13, imageF14, imageF15;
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

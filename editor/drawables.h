#pragma once
// The editor's windows and everything they draw; all live for the whole run.
// A texture is named after its image file: "speaker.png" is speakerImage.

#include <SFML/Graphics.hpp>

// ---- Windows ----
extern sf::RenderWindow winCreate;   // "Espace", the editor window
extern sf::RenderWindow winQuestion; // "Question", asked before something is lost
// win3D: common/room_window.h
extern sf::ContextSettings settings; // context of the 3D window
extern sf::Font font;                // "Arial.ttf", every text

// ---- Images ----
extern sf::Texture pelmoraCreatebImage, curseurVImage, saisieImage, rightRedImage, speakerImage,
    openImage, floppyImage, faustideImage;
extern sf::Texture bNoSelectImage, bselectImage, repere3dImage, bvideImage, triTopImage,
    triBotImage, saisie3Image;
extern sf::Sprite fond3D2;                         // logo
extern sf::Sprite curseurV;                        // height cursor
extern sf::Sprite coordXbox, coordYbox, coordZbox; // coordinate read-outs
extern sf::Sprite nbox;                            // plane box
extern sf::Sprite rightRed;                        // marker of the active plane
extern sf::Sprite speaker;                         // speaker marker
extern sf::Sprite fileOpen, fileSave, faustIde;    // open, save, FAUST buttons
extern sf::Sprite overAll;                         // "All" check box
extern sf::Sprite overNumeros;                     // output numbers check box
extern sf::Sprite repere1;                         // 3D button
extern sf::Sprite boutonV, boutonV2;               // renumbering buttons
extern sf::Sprite triTop, triBot;                  // sort arrows
extern sf::Sprite file;                            // file-name box

// ---- Texts ----
extern sf::Text newFile, txtCvalue, txtBoxvalue;
extern sf::Text coordXlab, coordYlab, coordZlab, coordXtxt, coordYtxt, coordZtxt;
extern sf::Text labelOverAll, labelNumeros, titreTableau;
extern sf::Text tableauS, tableauC, tableauX, tableauY, tableauZ, tableauXb, tableauZb;
extern sf::Text boutonTxt, boutonTxt2, tableauValue;
extern sf::Text txtStatus;   // the status line, under the renumbering buttons
extern sf::Text txtTip;      // a tooltip
extern sf::Text txtNumero;   // a speaker's output number on the plan
extern sf::Text txtQuestion; // the question window's text and buttons

// ---- Rectangles and lines ----
extern sf::RectangleShape fFront, fRect, fPlan, fPlani;
extern sf::RectangleShape sTableau, sTableau2, sTableau4, sTableau5;
extern sf::RectangleShape sTableauFslider, sTableauSlider, selectSpeaker, pSpeaker;
extern sf::RectangleShape fNumero; // behind an output number on the plan
extern sf::RectangleShape caret;   // where typing goes

#include "editor/globals.h"

#include "common/status_line.h"
#include "editor/create_controls.h"
#include "editor/history.h"

std::string home;
std::string defInstall;
std::string defGui;

std::vector<nSpeaker> tabSpeaker;
int curSelect = noSelection;
int offsetTableau = 0;
int tabType = typingNone;
int tabId = 0;
std::string apptxt = "0";
std::string newFileString;
std::string nomDisposition;
float sliderTop = sliderMin;

float planActif = noPlane;
std::vector<float> newPlan;
std::vector<sf::Vector2f> newBoxPlan;
float curseurValue = 0;
sf::Vector2f posRightRed;
std::string coordXString, coordYString, coordZString;

bool flagAll = false;
bool flagNumeros = false;
bool flagCurseurV = false;
bool flagObjActif = false;
bool flagSlider = false;
float oldSliderY = sliderMin;
float base3Dy = 20;
int nblignes = 10, nbHlignes = 10, nbcolonnes = 10;
float oldWinSizeX = createWidth, oldWinSizeY = createHeight;
float scaleX = 1, scaleY = 1;
float winCreateHeight = createHeight;

std::optional<Asked> questionAsked;

void resetEditorModel() {
    home.clear();
    defInstall.clear();
    defGui.clear();
    tabSpeaker.clear();
    curSelect = noSelection;
    offsetTableau = 0;
    tabType = typingNone;
    tabId = 0;
    apptxt = "0";
    newFileString.clear();
    nomDisposition.clear();
    sliderTop = sliderMin;
    planActif = noPlane;
    newPlan.clear();
    newBoxPlan.clear();
    curseurValue = 0;
    posRightRed = {};
    coordXString.clear();
    coordYString.clear();
    coordZString.clear();
    flagAll = flagNumeros = flagCurseurV = flagObjActif = flagSlider = false;
    oldSliderY = sliderMin;
    base3Dy = 20;
    nblignes = nbHlignes = nbcolonnes = 10;
    oldWinSizeX = createWidth;
    oldWinSizeY = createHeight;
    scaleX = scaleY = 1;
    winCreateHeight = createHeight;
    clearLayoutHistory();
    clearStatus();
    questionAsked.reset();
}

#include "editor/globals.h"

#include "editor/create_size.h"

namespace {

// Every model global with its start value; a reset is a fresh one.
struct EditorModel {
    std::string home;
    std::string defInstall;
    std::string defGui;

    std::vector<nSpeaker> tabSpeaker;
    int curSelect = noSelection;
    int offsetTableau = 0;
    Typing tabType = Typing::None;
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
} model;

} // namespace

decltype(model.home)& home = model.home;
decltype(model.defInstall)& defInstall = model.defInstall;
decltype(model.defGui)& defGui = model.defGui;
decltype(model.tabSpeaker)& tabSpeaker = model.tabSpeaker;
decltype(model.curSelect)& curSelect = model.curSelect;
decltype(model.offsetTableau)& offsetTableau = model.offsetTableau;
decltype(model.tabType)& tabType = model.tabType;
decltype(model.tabId)& tabId = model.tabId;
decltype(model.apptxt)& apptxt = model.apptxt;
decltype(model.newFileString)& newFileString = model.newFileString;
decltype(model.nomDisposition)& nomDisposition = model.nomDisposition;
decltype(model.sliderTop)& sliderTop = model.sliderTop;
decltype(model.planActif)& planActif = model.planActif;
decltype(model.newPlan)& newPlan = model.newPlan;
decltype(model.newBoxPlan)& newBoxPlan = model.newBoxPlan;
decltype(model.curseurValue)& curseurValue = model.curseurValue;
decltype(model.posRightRed)& posRightRed = model.posRightRed;
decltype(model.coordXString)& coordXString = model.coordXString;
decltype(model.coordYString)& coordYString = model.coordYString;
decltype(model.coordZString)& coordZString = model.coordZString;
decltype(model.flagAll)& flagAll = model.flagAll;
decltype(model.flagNumeros)& flagNumeros = model.flagNumeros;
decltype(model.flagCurseurV)& flagCurseurV = model.flagCurseurV;
decltype(model.flagObjActif)& flagObjActif = model.flagObjActif;
decltype(model.flagSlider)& flagSlider = model.flagSlider;
decltype(model.oldSliderY)& oldSliderY = model.oldSliderY;
decltype(model.base3Dy)& base3Dy = model.base3Dy;
decltype(model.nblignes)& nblignes = model.nblignes;
decltype(model.nbHlignes)& nbHlignes = model.nbHlignes;
decltype(model.nbcolonnes)& nbcolonnes = model.nbcolonnes;
decltype(model.oldWinSizeX)& oldWinSizeX = model.oldWinSizeX;
decltype(model.oldWinSizeY)& oldWinSizeY = model.oldWinSizeY;
decltype(model.scaleX)& scaleX = model.scaleX;
decltype(model.scaleY)& scaleY = model.scaleY;
decltype(model.winCreateHeight)& winCreateHeight = model.winCreateHeight;
decltype(model.questionAsked)& questionAsked = model.questionAsked;

void restoreStartValues() {
    model = EditorModel();
}

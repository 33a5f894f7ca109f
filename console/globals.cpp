#include "console/globals.h"

#include "console/history.h"

std::string defInstall;
std::string defPrograms;
bool defDirsGiven = true;
std::string home;
std::string defGui;

std::vector<entree> tabEntree;
std::int32_t objActif = noObject;
std::int32_t defautGroupe = defGroupe;
std::int32_t defautTrack = defTrackAux;
float defautR = defRadius;
bool flagObjActif = false;
std::int32_t objMove = 0;
float pTheta = defPTheta;
float scaleWidth = 1, scaleHeight = 1;
float verticalBarX = defVerticalBarX;
float horizontalBarY = defHorizontalBarY;
float oldPosX = 0, oldPosY = 0;
std::string inpBarString;
bool inpBarTyped = false;
bool flagTrackNumbers = false;

bool flagFileMode = false;
std::string inpTextFileString;
std::string savedSceneName;

std::int32_t prefDAW = 0;
std::string prefServeur;
std::int32_t prefPortD = 0;
std::int32_t defTrack = 0;
std::string defServeurString;
std::string defPortString;

std::string apptxt;
TextField inpIndex = TextField::None;
bool flagInpCurseur = false;

void resetConsoleModel() {
    defInstall.clear();
    defPrograms.clear();
    defDirsGiven = true;
    home.clear();
    defGui.clear();
    tabEntree.clear();
    objActif = noObject;
    defautGroupe = defGroupe;
    defautTrack = defTrackAux;
    defautR = defRadius;
    flagObjActif = false;
    objMove = 0;
    pTheta = defPTheta;
    scaleWidth = scaleHeight = 1;
    verticalBarX = defVerticalBarX;
    horizontalBarY = defHorizontalBarY;
    oldPosX = oldPosY = 0;
    inpBarString.clear();
    inpBarTyped = false;
    flagTrackNumbers = false;
    flagFileMode = false;
    inpTextFileString.clear();
    savedSceneName.clear();
    prefDAW = 0;
    prefServeur.clear();
    prefPortD = 0;
    defTrack = 0;
    defServeurString.clear();
    defPortString.clear();
    apptxt.clear();
    inpIndex = TextField::None;
    flagInpCurseur = false;
    clearSceneHistory();
}

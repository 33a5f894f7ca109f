#pragma once
// The console's model state. Drawables (windows, textures, sprites, texts,
// shapes) are in console/drawables.h.

#include "console/entree.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr std::int32_t noObject = 65536; // objActif when no object is active

// The text fields of every window; typing reaches only the one being edited.
enum class TextField { None, TrackBar, InputTrack, FileName, ParamHost, ParamPort };

// ---- Start-up values, each written once here ----
constexpr std::int32_t defGroupe = 0;    // defautGroupe
constexpr std::int32_t defTrackAux = 1;  // defautTrack
constexpr float defRadius = 0.04f;       // defautR
constexpr float defPTheta = 0.1f;        // pTheta while the 3D window is closed
constexpr float defVerticalBarX = 400;   // verticalBarX at 810 x 846
constexpr float defHorizontalBarY = 428; // horizontalBarY at 810 x 846

// ---- Start-up and paths ----
extern std::string defInstall;  // install directory, made absolute
extern std::string defPrograms; // where quenlay is: the install directory, or orvilo's own folder
extern bool defDirsGiven;       // started with its two directories typed (a build tree's set-up)
extern std::string home;        // user's home directory, made absolute
extern std::string defGui;      // defInstall + "/gui/"

// ---- Main window: objects ----
extern std::vector<entree> tabEntree; // objects in creation and load order
extern std::int32_t objActif;         // active object's index, or noObject
extern std::int32_t defautGroupe;     // group of new objects
extern std::int32_t defautTrack;      // trackAux of objects made with the defaults
extern float defautR;                 // radius of every object
extern bool flagObjActif;             // an object drag is under way
extern std::int32_t objMove;          // move mode: 0 object, 1 group, 2 all
extern float pTheta;                  // rotation step in degrees
extern float scaleWidth, scaleHeight; // window size over the start-up size
extern float verticalBarX;            // left edge of verticalBar: V of the view mapping
extern float horizontalBarY;          // top edge of horizontalBar: H of the view mapping
extern float oldPosX, oldPosY;        // pointer at the last pick or drag step
extern std::string inpBarString;      // text of the track field (inpBarText)
extern bool inpBarTyped;              // typing placed the field's text right-aligned
extern bool flagTrackNumbers;         // each marker is labelled with its object's track

// ---- File-name window ----
extern bool flagFileMode;             // false load, true save
extern std::string inpTextFileString; // scene name typed (inpTextFile)
extern std::string savedSceneName;    // the scene last saved or loaded; empty: none

// ---- Preferences ----
extern std::int32_t prefDAW;         // 0 Ardour, 1 Reaper, other: nothing sent
extern std::string prefServeur;      // DAW host as typed
extern std::int32_t prefPortD;       // DAW UDP port
extern std::int32_t defTrack;        // track of the last object sent
extern std::string defServeurString; // host as shown (defServeur)
extern std::string defPortString;    // port as shown (defPort)

// ---- Shared text entry ----
extern std::string apptxt;  // the text being typed
extern TextField inpIndex;  // the field that receives it
extern bool flagInpCurseur; // an entry is under way: its field's cursor blinks

// Restores every model global to its start-up value (tests use it).
void resetConsoleModel();

#pragma once
// The editor's model state: names for the parts of one model, whose start
// values globals.cpp writes once. Drawables are in editor/drawables.h.

#include "editor/speaker.h"

#include <SFML/System/Vector2.hpp>
#include <optional>
#include <string>
#include <vector>

constexpr int noSelection = 65535; // curSelect when no row is selected
constexpr float noPlane = 255;     // planActif before a plane is chosen

// What typing edits (tabType): a cell of row tabId, the file name, a field
// above the table (the selected row), or nothing.
enum class Typing { Output, Channel, Name, None, CellX, CellY, CellZ, FieldX, FieldY, FieldZ };

// ---- Start-up and paths ----
extern std::string& home;       // user's home directory
extern std::string& defInstall; // install directory (the plug-in build script)
extern std::string& defGui;     // install directory + "/gui/"

// ---- Speaker table ----
extern std::vector<nSpeaker>& tabSpeaker; // the speakers, in table order
extern int& curSelect;                    // selected row, or noSelection
extern int& offsetTableau;                // first row shown
extern Typing& tabType;                   // what typing edits
extern int& tabId;                        // row that typing edits
extern std::string& apptxt;               // text typed so far
extern std::string& newFileString;        // layout name typed (newFile)
extern std::string& nomDisposition;       // the layout last saved or opened; empty before
extern float& sliderTop;                  // y of the table slider's thumb (sTableauSlider)

// ---- Planes ----
extern float& planActif;                      // active plane's height, or noPlane
extern std::vector<float>& newPlan;           // heights of the planes
extern std::vector<sf::Vector2f>& newBoxPlan; // their boxes, in the window's own pixels
extern float& curseurValue;                   // pixel offset of the height cursor
extern sf::Vector2f& posRightRed; // where the drawing puts the active plane's marker (rightRed)

// ---- Read-outs ----
extern std::string &coordXString, &coordYString, &coordZString; // coordXtxt, coordYtxt, coordZtxt

// ---- Editor window ----
extern bool& flagAll;                          // show the speakers of every plane
extern bool& flagNumeros;                      // output numbers beside the plan's speakers
extern bool& flagCurseurV;                     // the height cursor is dragged
extern bool& flagObjActif;                     // the press hit or made a speaker
extern bool& flagSlider;                       // the table slider is dragged
extern float& oldSliderY;                      // pointer y at the last slider step
extern float& base3Dy;                         // drawing area's offset from the top
extern int &nblignes, &nbHlignes, &nbcolonnes; // grid divisions
extern float &oldWinSizeX, &oldWinSizeY;       // reference size for scaling
extern float &scaleX, &scaleY;                 // window size over the reference
extern float& winCreateHeight;                 // the editor window's height, from its resizes

// A row of the table; a plane is active.
inline bool validRow(int row) {
    return row >= 0 && static_cast<std::size_t>(row) < tabSpeaker.size();
}
inline bool activePlane() {
    return planActif != noPlane;
}

// ---- Question window ----
// OverwriteForPlugin: the FAUST button saves before it builds.
enum class Asked { Close, Open, Overwrite, OverwriteForPlugin };
extern std::optional<Asked>& questionAsked; // the question waiting for its answer

// Every model global back to its start-up value.
void restoreStartValues();
// The same, with the undo history and the status line emptied (tests use it).
void resetEditorModel();

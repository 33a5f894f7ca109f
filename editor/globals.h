#pragma once
// The editor's model state. Drawables (windows, textures, sprites, texts,
// shapes) are in editor/drawables.h.

#include "editor/create_size.h"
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

// The question the question window asks. OverwriteForPlugin: the FAUST
// button saves before it builds.
enum class Asked { Close, Open, Overwrite, OverwriteForPlugin };

// The model, each part with its start-up values; a reset assigns them again.
struct EditorModel {
    struct Paths {
        std::string home;       // user's home directory
        std::string defInstall; // install directory (the plug-in build script)
        std::string defGui;     // install directory + "/gui/"
    } paths;

    struct Table {
        std::vector<nSpeaker> tabSpeaker; // the speakers, in table order
        int curSelect = noSelection;      // selected row, or noSelection
        int offsetTableau = 0;            // first row shown
        Typing tabType = Typing::None;    // what typing edits
        int tabId = 0;                    // row that typing edits
        std::string apptxt = "0";         // text typed so far
        std::string newFileString;        // layout name typed (newFile)
        std::string nomDisposition;       // the layout last saved or opened; empty before
        float sliderTop = sliderMin;      // y of the table slider's thumb (sTableauSlider)
    } table;

    struct Planes {
        float planActif = noPlane;            // active plane's height, or noPlane
        std::vector<float> newPlan;           // heights of the planes
        std::vector<sf::Vector2f> newBoxPlan; // their boxes, in the window's own pixels
        float curseurValue = 0;               // pixel offset of the height cursor
        sf::Vector2f posRightRed; // where the drawing puts the active plane's marker (rightRed)
    } planes;

    struct ReadOuts {
        std::string coordXString, coordYString, coordZString; // coordXtxt, coordYtxt, coordZtxt
    } readOuts;

    struct EditorWindow {
        bool flagAll = false;         // show the speakers of every plane
        bool flagNumeros = false;     // output numbers beside the plan's speakers
        bool flagCurseurV = false;    // the height cursor is dragged
        bool flagObjActif = false;    // the press hit or made a speaker
        bool flagSlider = false;      // the table slider is dragged
        float oldSliderY = sliderMin; // pointer y at the last slider step
        float base3Dy = 20;           // drawing area's offset from the top
        int nblignes = 10, nbHlignes = 10, nbcolonnes = 10; // grid divisions
        float winCreateHeight = createHeight; // the editor window's height, from its resizes
    } window;

    struct Question {
        std::optional<Asked> questionAsked; // the question waiting for its answer
    } question;
};
extern EditorModel editorModel;

// The model's parts under the names the editor has always used.
inline std::string& home = editorModel.paths.home;
inline std::string& defInstall = editorModel.paths.defInstall;
inline std::string& defGui = editorModel.paths.defGui;

inline std::vector<nSpeaker>& tabSpeaker = editorModel.table.tabSpeaker;
inline int& curSelect = editorModel.table.curSelect;
inline int& offsetTableau = editorModel.table.offsetTableau;
inline Typing& tabType = editorModel.table.tabType;
inline int& tabId = editorModel.table.tabId;
inline std::string& apptxt = editorModel.table.apptxt;
inline std::string& newFileString = editorModel.table.newFileString;
inline std::string& nomDisposition = editorModel.table.nomDisposition;
inline float& sliderTop = editorModel.table.sliderTop;

inline float& planActif = editorModel.planes.planActif;
inline std::vector<float>& newPlan = editorModel.planes.newPlan;
inline std::vector<sf::Vector2f>& newBoxPlan = editorModel.planes.newBoxPlan;
inline float& curseurValue = editorModel.planes.curseurValue;
inline sf::Vector2f& posRightRed = editorModel.planes.posRightRed;

inline std::string& coordXString = editorModel.readOuts.coordXString;
inline std::string& coordYString = editorModel.readOuts.coordYString;
inline std::string& coordZString = editorModel.readOuts.coordZString;

inline bool& flagAll = editorModel.window.flagAll;
inline bool& flagNumeros = editorModel.window.flagNumeros;
inline bool& flagCurseurV = editorModel.window.flagCurseurV;
inline bool& flagObjActif = editorModel.window.flagObjActif;
inline bool& flagSlider = editorModel.window.flagSlider;
inline float& oldSliderY = editorModel.window.oldSliderY;
inline float& base3Dy = editorModel.window.base3Dy;
inline int& nblignes = editorModel.window.nblignes;
inline int& nbHlignes = editorModel.window.nbHlignes;
inline int& nbcolonnes = editorModel.window.nbcolonnes;
inline float& winCreateHeight = editorModel.window.winCreateHeight;

inline std::optional<Asked>& questionAsked = editorModel.question.questionAsked;

// A row of the table; a plane is active.
inline bool validRow(int row) {
    return row >= 0 && static_cast<std::size_t>(row) < tabSpeaker.size();
}
inline bool activePlane() {
    return planActif != noPlane;
}

// Every model global back to its start-up value. editor/history.h's
// resetEditorModel empties the history and the status line too.
void restoreStartValues();

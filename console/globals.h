#pragma once
// The console's model state. Drawables (windows, textures, sprites, texts,
// shapes) are in console/drawables.h.

#include "console/adm/destinations.h"
#include "console/entree.h"
#include "console/main_size.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

constexpr std::int32_t noObject = 65536; // objActif when no object is active

// What a drag or a rotation moves: the active object, its group or every object.
enum class MoveMode : std::int32_t { Object, Group, All };

// The text fields of every window; typing reaches only the one being edited.
enum class TextField { None, TrackBar, InputTrack, FileName, ParamHost, ParamPort };

constexpr float defRadius = 0.04f; // defautR
constexpr float defPTheta = 0.1f;  // pTheta while the 3D window is closed
// The layout at the start-up size, the one mainLayout gives it.
constexpr float defVerticalBarX = dividerLeft(mainWidth);
constexpr float defHorizontalBarY = dividerTop(mainHeight);
constexpr float defScaleHeight = static_cast<float>(mainHeight) / heightRef;

// The model, each part with its start-up values; a reset assigns them again.
struct ConsoleModel {
    struct Paths {
        std::string defInstall;   // install directory, made absolute
        std::string defPrograms;  // where quenlay is: the install directory, or orvilo's own folder
        bool defDirsGiven = true; // started with its two directories typed (a build tree's set-up)
        std::string home;         // user's home directory, made absolute
        std::string defGui;       // defInstall + "/gui/"
        std::string prefsSeen;    // the preferences file last read or written, as
                                  // "path|time|size"; empty: never read
    } paths;

    struct MainWindow {
        std::vector<entree> tabEntree;            // objects in creation and load order
        std::int32_t objActif = noObject;         // active object's index, or noObject
        std::int32_t defautGroupe = 0;            // group of new objects
        float defautR = defRadius;                // radius of every object
        bool flagObjActif = false;                // an object drag is under way
        MoveMode objMove = MoveMode::Object;      // any other value moves nothing
        float pTheta = defPTheta;                 // rotation step in degrees
        float scaleWidth = 1;                     // window width over the start-up width
        float scaleHeight = defScaleHeight;       // window height over the views' reference height
        float verticalBarX = defVerticalBarX;     // left edge of verticalBar: V of the view mapping
        float horizontalBarY = defHorizontalBarY; // top edge of horizontalBar: H of the mapping
        std::string inpBarString;                 // text of the track field (inpBarText)
        bool inpBarTyped = false;                 // typing placed the field's text right-aligned
        bool flagTrackNumbers = false;            // each marker is labelled with its object's track
    } main;

    struct FileWindow {
        bool flagFileMode = false;     // false load, true save
        std::string inpTextFileString; // scene name typed (inpTextFile)
        std::string savedSceneName;    // the scene last saved or loaded; empty: none
    } file;

    struct Preferences {
        std::int32_t prefDAW = 0;            // 0 Ardour, 1 Reaper, other: nothing sent
        std::string prefServeur;             // DAW host as typed
        std::int32_t prefPortD = 0;          // DAW UDP port
        std::int32_t lastSentTrack = 0;      // track of the last object sent
        bool prefSuivi = true;               // follow what the DAW plays (its WebSockets surface)
        std::string prefServeurW;            // that surface's host; empty: the DAW's host above
        std::int32_t prefPortW = 3818;       // that surface's TCP port
        std::int32_t prefRendu = 0;          // the renderer bus's strip, after its inputs' tracks
                                             // 1 to prefRendu - 1; 0: each track's own plug-in
        std::string defServeurString;        // host as shown (defServeur)
        std::string defPortString;           // port as shown (defPort)
        std::vector<AdmDestination> prefAdm; // ADM-OSC receivers every position also goes to
        std::int32_t prefAdmIn = 0;          // the port ADM-OSC is listened on; 0: off
        std::set<std::int32_t> renduRefused; // tracks the renderer bus has no input for,
                                             // each said once while these preferences hold
    } prefs;

    struct TextEntry {
        std::string apptxt;                   // the text being typed
        TextField inpIndex = TextField::None; // the field that receives it
        bool flagInpCurseur = false;          // an entry is under way: its field's cursor blinks
    } entry;
};
extern ConsoleModel consoleModel;

// The model's parts under the names the console has always used.
inline std::string& defInstall = consoleModel.paths.defInstall;
inline std::string& defPrograms = consoleModel.paths.defPrograms;
inline bool& defDirsGiven = consoleModel.paths.defDirsGiven;
inline std::string& home = consoleModel.paths.home;
inline std::string& defGui = consoleModel.paths.defGui;

inline std::vector<entree>& tabEntree = consoleModel.main.tabEntree;
inline std::int32_t& objActif = consoleModel.main.objActif;
inline std::int32_t& defautGroupe = consoleModel.main.defautGroupe;
inline float& defautR = consoleModel.main.defautR;
inline bool& flagObjActif = consoleModel.main.flagObjActif;
inline MoveMode& objMove = consoleModel.main.objMove;
inline float& pTheta = consoleModel.main.pTheta;
inline float& scaleWidth = consoleModel.main.scaleWidth;
inline float& scaleHeight = consoleModel.main.scaleHeight;
inline float& verticalBarX = consoleModel.main.verticalBarX;
inline float& horizontalBarY = consoleModel.main.horizontalBarY;
inline std::string& inpBarString = consoleModel.main.inpBarString;
inline bool& inpBarTyped = consoleModel.main.inpBarTyped;
inline bool& flagTrackNumbers = consoleModel.main.flagTrackNumbers;

inline bool& flagFileMode = consoleModel.file.flagFileMode;
inline std::string& inpTextFileString = consoleModel.file.inpTextFileString;
inline std::string& savedSceneName = consoleModel.file.savedSceneName;

inline std::int32_t& prefDAW = consoleModel.prefs.prefDAW;
inline std::string& prefServeur = consoleModel.prefs.prefServeur;
inline std::int32_t& prefPortD = consoleModel.prefs.prefPortD;
inline bool& prefSuivi = consoleModel.prefs.prefSuivi;
inline std::string& prefServeurW = consoleModel.prefs.prefServeurW;
inline std::int32_t& prefPortW = consoleModel.prefs.prefPortW;
inline std::int32_t& prefRendu = consoleModel.prefs.prefRendu;
inline std::vector<AdmDestination>& prefAdm = consoleModel.prefs.prefAdm;
inline std::int32_t& prefAdmIn = consoleModel.prefs.prefAdmIn;
inline std::int32_t& lastSentTrack = consoleModel.prefs.lastSentTrack;
inline std::string& defServeurString = consoleModel.prefs.defServeurString;
inline std::string& defPortString = consoleModel.prefs.defPortString;

inline std::string& apptxt = consoleModel.entry.apptxt;
inline TextField& inpIndex = consoleModel.entry.inpIndex;
inline bool& flagInpCurseur = consoleModel.entry.flagInpCurseur;

// A reset of the model and its history together is console/history.h's
// resetConsoleModel: the history snapshots the model.

/*
 * Brings the console from its command line to a scene with one object. orviloStart stores the
 * absolute paths, reads the preferences, loads the pictures and the font, then sets up the windows
 * and creates the object. The order matters: the asset folder derives from the install path, and
 * the later steps use the font, textures and default group set earlier. Loading is driven by a
 * table that ties each file to its texture and, where there is one, its sprite; the first failure
 * ends the start.
 */
#include "console/startup.h"

#include "common/room_window.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "console/drawables.h"
#include "console/file_window.h"
#include "console/globals.h"
#include "console/group_files.h"
#include "console/history.h"
#include "console/input_window.h"
#include "console/main_window.h"
#include "console/objects.h"
#include "console/param_window.h"
#include "console/preferences.h"
#include "console/select_grp_window.h"

#include <optional>

namespace {

// One row of the load table. The pointers lead to objects defined elsewhere, which the row fills
// but does not own. A null sprite means that the texture is loaded without being attached to one,
// and an empty position leaves the sprite where it is.
struct Asset {
    const char* file;
    sf::Texture* texture; // nullptr: the font
    bool smooth;
    sf::Sprite* sprite;
    std::optional<sf::Vector2f> position;
};
// Windows that place their pictures from their own tables.
constexpr std::nullopt_t placedByItsWindow = std::nullopt;
std::optional<sf::Vector2f> at(float x, float y) {
    return sf::Vector2f(x, y);
}

// In load order; the font has its place among the images.
const Asset assets[] = {
    {"teteDessus.png", &teteDessusImage, false, &teteDessus, placedByItsWindow},
    {"teteDroite.png", &teteDroiteImage, false, &teteDroite, placedByItsWindow},
    {"teteDos.png", &teteDosImage, false, &teteDos, placedByItsWindow},
    {"pelmora3Db.png", &pelmora3DbImage, false, &pelmora3D, placedByItsWindow},
    {"Arial.ttf", nullptr, false, nullptr, {}},
    {"space.png", &spaceImage, false, &newConsoleIcon, placedByItsWindow},
    {"trash.png", &trashImage, false, &trash, placedByItsWindow},
    {"trash2.png", &trash2Image, false, &trash2, placedByItsWindow},
    {"trash3.png", &trash3Image, false, &trash3, placedByItsWindow},
    {"mv1.png", &mv1Image, false, &mv1, placedByItsWindow},
    {"mv3.png", &mv3Image, false, &mv2, placedByItsWindow},
    {"mvx.png", &mvxImage, false, &mv3, placedByItsWindow},
    {"expansion.png", &expansionImage, false, &expansion, placedByItsWindow},
    {"contraction.png", &contractionImage, false, &contraction, placedByItsWindow},
    {"roty.png", &rotyImage, false, &roty, placedByItsWindow},
    {"rotx.png", &rotxImage, false, &rotx, placedByItsWindow},
    {"rotz.png", &rotzImage, false, &rotz, placedByItsWindow},
    {"if3D.png", &if3DImage, false, &winI3D, placedByItsWindow},
    {"preferences.png", &preferencesImage, false, &preferences, placedByItsWindow},
    {"param.png", &paramImage, false, &param, at(0, 0)},
    {"spaceNew.png", &spaceNewImage, false, &spaceNew, placedByItsWindow},
    {"open.png", &openImage, false, &openFile, placedByItsWindow},
    {"saisie3.png", &saisie3Image, false, &file, placedByItsWindow},
    {"floppy.png", &floppyImage, false, &floppy, placedByItsWindow},
    {"ok.png", &okImage, false, &fileok, placedByItsWindow},
    {"bAnnuler.png", &bAnnulerImage, false, &fileAnnul, placedByItsWindow},
    {"right.png", &rightImage, false, &validSp, placedByItsWindow},
    {"saisie.png", &saisieImage, true, &inpInput, placedByItsWindow},
    {"saisie2.png", &saisie2Image, true, &inpBarInput, placedByItsWindow},
    {"bNoSelect.png", &bNoSelectImage, true, &inpSelect, placedByItsWindow},
    {"bselect.png", &bselectImage, true, nullptr, {}},
    {"objetColor.png", &objetColorImage, true, &selectGrp, at(0, 0)},
    {"numeros.png", &numerosImage, false, &numeros, placedByItsWindow},
};

} // namespace

// Loads the group textures first, then the table's rows, then the room images. Files loaded before
// a failure stay loaded, as nothing is undone.
bool loadConsoleAssets() {
    // Both tabTexture and groupFiles are indexed up to groupCount - 1, so raising groupCount needs
    // an entry more in each.
    for (int g = 0; g < groupCount; ++g)
        if (!loadGuiTexture(tabTexture[static_cast<size_t>(g)], defGui, groupFiles[g]))
            return false;
    for (const Asset& a : assets) {
        // A row without a texture is read as the font, so a new row must name its texture or its
        // file goes to the font loader.
        if (!a.texture) {
            if (!font.loadFromFile(defGui + a.file)) return false;
            continue;
        }
        if (!loadGuiTexture(*a.texture, defGui, a.file, a.smooth)) return false;
        if (a.sprite) {
            // The sprite keeps a pointer to the texture, which must therefore outlive it and stay
            // at its address. Passing true resets the sprite's rectangle to the whole picture,
            // whatever size it had before.
            a.sprite->setTexture(*a.texture, true);
            if (a.position) a.sprite->setPosition(*a.position);
        }
    }
    return loadRoomImages(defGui);
}

int orviloStart(const CommandLine& args) {
    // Absolute before readParam changes the working directory, so relative
    // arguments keep meaning what the user typed (the editor gets them too).
    defInstall = absolutePath(args.install);
    defPrograms = absolutePath(args.programs);
    defDirsGiven = args.given;
    home = absolutePath(args.home);
    // Ends in a slash because file names are appended to it directly: "ok.png" becomes defInstall
    // + "/gui/ok.png".
    defGui = defInstall + "/gui/";
    readParam();
    // Comes before the set-up calls, since styleText below needs the loaded font and inpGroupe a
    // loaded group texture.
    if (!loadConsoleAssets()) return exitAssetMissing;

    setupMainWindow();
    setupParam();
    settings = contextSettings3D();
    init3D();
    setupInput();
    setupFile();
    styleText(questionText, font);
    winInpCurseur.setSize({2, 12});
    winInpCurseur.setFillColor(sf::Color::Black);
    // Shows the default group's texture; defautGroupe is used as an index unchecked, so it must
    // already lie between 0 and groupCount - 1.
    inpGroupe.setTexture(tabTexture[static_cast<size_t>(defautGroupe)], true);

    createNextObject();
    // The scene the console starts with is no change to save.
    markSceneSaved();
    return 0;
}

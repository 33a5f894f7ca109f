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
    {"teteDessus.png", &imageF1, false, &teteDessus, placedByItsWindow},
    {"teteDroite.png", &imageF2, false, &teteDroite, placedByItsWindow},
    {"teteDos.png", &imageF3, false, &teteDos, placedByItsWindow},
    {"pelmora3Db.png", &imageF4, false, &pelmora3D, placedByItsWindow},
    {"Arial.ttf", nullptr, false, nullptr, {}},
    {"space.png", &imageF5, false, &newConsoleIcon, placedByItsWindow},
    {"trash.png", &imageF6, false, &trash, placedByItsWindow},
    {"trash2.png", &imageF7, false, &trash2, placedByItsWindow},
    {"trash3.png", &imageF8, false, &trash3, placedByItsWindow},
    {"mv1.png", &imageF9, false, &mv1, placedByItsWindow},
    {"mv3.png", &imageF10, false, &mv2, placedByItsWindow},
    {"mvx.png", &imageF11, false, &mv3, placedByItsWindow},
    {"expansion.png", &imageF12, false, &expansion, placedByItsWindow},
    {"contraction.png", &imageF13, false, &contraction, placedByItsWindow},
    {"roty.png", &imageF21, false, &roty, placedByItsWindow},
    {"rotx.png", &imageF22, false, &rotx, placedByItsWindow},
    {"rotz.png", &imageF23, false, &rotz, placedByItsWindow},
    {"if3D.png", &imageF20, false, &winI3D, placedByItsWindow},
    {"preferences.png", &imageF14, false, &preferences, placedByItsWindow},
    {"param.png", &imageF15, false, &param, at(0, 0)},
    {"spaceNew.png", &imageF24, false, &spaceNew, placedByItsWindow},
    {"open.png", &imageF25, false, &openFile, placedByItsWindow},
    {"saisie3.png", &imageF26, false, &file, placedByItsWindow},
    {"floppy.png", &imageF27, false, &floppy, placedByItsWindow},
    {"ok.png", &imageF28, false, &fileok, placedByItsWindow},
    {"bAnnuler.png", &imageF29, false, &fileAnnul, placedByItsWindow},
    {"right.png", &imageF16, false, &validSp, placedByItsWindow},
    {"saisie.png", &inpt, true, &inpInput, placedByItsWindow},
    {"saisie2.png", &inpbar1, true, &inpBarInput, placedByItsWindow},
    {"bNoSelect.png", &bNoSelect, true, &inpSelect, placedByItsWindow},
    {"bselect.png", &bselect, true, nullptr, {}},
    {"objetColor.png", &selectC, true, &selectGrp, at(0, 0)},
    {"numeros.png", &imageF30, false, &numeros, placedByItsWindow},
};

} // namespace

bool loadConsoleAssets() {
    for (int g = 0; g < groupCount; ++g)
        if (!loadGuiTexture(tabTexture[static_cast<size_t>(g)], defGui, groupFiles[g]))
            return false;
    for (const Asset& a : assets) {
        if (!a.texture) {
            if (!font.loadFromFile(defGui + a.file)) return false;
            continue;
        }
        if (!loadGuiTexture(*a.texture, defGui, a.file, a.smooth)) return false;
        if (a.sprite) {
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
    defGui = defInstall + "/gui/";
    readParam();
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
    inpGroupe.setTexture(tabTexture[static_cast<size_t>(defautGroupe)], true);

    createNextObject();
    // The scene the console starts with is no change to save.
    markSceneSaved();
    return 0;
}

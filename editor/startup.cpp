/*
 * Brings the editor's global drawables from empty to ready, driven by tables that pair each object
 * with its settings. quenlayStart sets the paths, then loads the font, styles the texts, loads the
 * pictures, sets up the rectangles, loads the room's images, places the sprites and prepares the
 * 3D view. The first asset that fails to load ends the sequence, and the later steps are not run.
 * The tables hold pointers to globals, so the setup functions return nothing: they write straight
 * into the objects the drawing uses.
 */
#include "editor/startup.h"

#include "common/room_window.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "editor/create_controls.h"
#include "editor/drawables.h"
#include "editor/globals.h"

#include <vector>

namespace {

// One picture file, the texture that receives it and the sprites that show it. Several sprites may
// share a texture; with an empty list only the texture is filled.
struct Image {
    const char* file;
    sf::Texture* texture;
    bool smooth;
    std::vector<sf::Sprite*> sprites;
};

// Load order; nothing after a missing file is tried. The controls' pictures
// are placed from their table, the others here.
const Image images[] = {
    {"pelmoraCreateb.png", &pelmoraCreatebImage, false, {&fond3D2}},
    {"curseurV.png", &curseurVImage, false, {&curseurV}},
    {"saisie.png", &saisieImage, false, {&coordXbox, &coordYbox, &coordZbox, &nbox}},
    {"rightRed.png", &rightRedImage, false, {&rightRed}},
    {"speaker.png", &speakerImage, false, {&speaker}},
    {"open.png", &openImage, false, {&fileOpen}},
    {"floppy.png", &floppyImage, false, {&fileSave}},
    {"faustide.png", &faustideImage, false, {&faustIde}},
    {"bNoSelect.png", &bNoSelectImage, false, {&overAll, &overNumeros}},
    {"bselect.png", &bselectImage, false, {}},
    {"repere3d.png", &repere3dImage, false, {&repere1}},
    {"bvide.png", &bvideImage, false, {&boutonV, &boutonV2}},
    {"triTop.png", &triTopImage, false, {&triTop}},
    {"triBot.png", &triBotImage, false, {&triBot}},
    {"saisie3.png", &saisie3Image, false, {&file}},
};

// The sprite pointer is followed without a check, so a row must name a real sprite.
struct Placed {
    sf::Sprite* sprite;
    sf::Vector2f position;
};
// Sprites that stay where start-up puts them; the drawing places the others.
const Placed placed[] = {
    {&fond3D2, {0, 450}},
};

// On failure the sprites are left as they were and the caller stops the start-up.
bool load(const Image& image) {
    if (!loadGuiTexture(*image.texture, defGui, image.file, image.smooth)) return false;
    // A sprite keeps only a pointer to its texture, so the texture must outlive it and stay at the
    // same address. The true resets the sprite's rectangle to the whole picture, whatever it
    // showed before.
    for (sf::Sprite* sprite : image.sprites)
        sprite->setTexture(*image.texture, true);
    return true;
}

void placeSprites() {
    for (const Placed& p : placed)
        p.sprite->setPosition(p.position);
    // A control may lack a picture or a label, shown by a null pointer, and then that half of its
    // row is skipped.
    for (const CreateControl& c : createControls) {
        if (c.picture.sprite) c.picture.sprite->setPosition(c.picture.place);
        if (c.label.text) c.label.text->setPosition(c.label.place);
    }
}

// One text with its first string, colour and place. An empty position means 0, 0 until something
// else places the text.
struct TextSetup {
    sf::Text* text;
    sf::String string;
    sf::Color colour;
    sf::Vector2f position; // a control's label: from the table of controls
};

void setupTexts() {
    // Strings with accents or the degree sign are wide literals: sf::String converts narrow ones
    // through the current locale, which could garble them.
    const TextSetup texts[] = {
        {&newFile, "", sf::Color::Black, {732, 518}},
        {&txtCvalue, "", sf::Color::Black, {0, 0}},
        {&txtBoxvalue, "", sf::Color::Black, {0, 0}},
        {&coordXlab, "X", sf::Color::White, {}},
        {&coordYlab, "Y", sf::Color::White, {}},
        {&coordZlab, "Z", sf::Color::White, {}},
        {&coordXtxt, "", sf::Color::Black, {0, 0}},
        {&coordYtxt, "", sf::Color::Black, {0, 0}},
        {&coordZtxt, "", sf::Color::Black, {0, 0}},
        {&labelOverAll, "All", sf::Color::White, {}},
        {&labelNumeros, L"N°", sf::Color::White, {}},
        {&titreTableau, L"Coordonnées Cartésiennes", sf::Color::Black, {798, 508}},
        {&tableauS, "S", sf::Color::Black, {764, 533}},
        {&tableauC, "C", sf::Color::Black, {796, 533}},
        {&tableauX, "X", sf::Color::Black, {844, 533}},
        {&tableauY, "Y", sf::Color::Black, {900, 533}},
        {&tableauZ, "Z", sf::Color::Black, {956, 533}},
        {&tableauXb, "-X", sf::Color::White, {0, 0}},
        {&tableauZb, "-Z", sf::Color::Black, {0, 0}},
        {&boutonTxt, "Renum. Sorties", sf::Color::Black, {}},
        {&boutonTxt2, "Renum. Canaux", sf::Color::Black, {}},
        {&tableauValue, "", sf::Color::Black, {0, 0}},
        {&txtStatus, "", sf::Color::White, {0, 0}},
        {&txtTip, "", sf::Color::Black, {0, 0}},
        {&txtNumero, "", sf::Color::Black, {0, 0}},
        {&txtQuestion, "", sf::Color::White, {0, 0}},
    };
    for (const TextSetup& t : texts) {
        styleText(*t.text, font, t.colour);
        t.text->setString(t.string);
        // This also moves the controls' labels to 0, 0, so placeSprites has to run later.
        t.text->setPosition(t.position);
    }
}

// One rectangle with its look and geometry. An empty position is 0, 0, and a fill with alpha 0
// leaves just the outline visible.
struct RectSetup {
    sf::RectangleShape* rect;
    sf::Color fill, outline;
    float thickness;
    sf::Vector2f position, size; // size 0: set by the drawing every frame
};

void setupRectangles() {
    const RectSetup rects[] = {
        {&fFront, sf::Color::Black, sf::Color::White, 1, {1, base3Dy}, {}},
        {&fRect, sf::Color(255, 255, 255, 0), sf::Color::White, 1, {}, {}},
        {&fPlan, panelColour, sf::Color(255, 0, 255, 255), 1, {}, {}},
        {&fPlani, sf::Color(0, 0, 0, 0), sf::Color(0, 0, 255, 255), 1, {}, {}},
        {&sTableau, panelColour, sf::Color::Black, 3, {754, 504}, {240, 337}},
        {&sTableau2, panelColour, sf::Color::Black, 1, {754, 504}, {240, 24}},
        {&sTableau4, panelColour, sf::Color::Black, 1, {}, {58, 24}},
        {&sTableau5, panelColour, sf::Color::Black, 1, {}, {32, 24}},
        {&sTableauFslider, panelColour, sf::Color::Black, 1, {998, 552}, {20, 288}},
        {&sTableauSlider,
         sf::Color(158, 167, 171, 255),
         sf::Color::Black,
         1,
         {1000, sliderMin},
         {16, sliderHeight}},
        {&selectSpeaker, sf::Color(0, 0, 0, 0), sf::Color::Black, 1, {}, {23, 23}},
        {&pSpeaker, sf::Color::White, sf::Color::White, 0, {}, {40, 80}},
        {&fNumero, sf::Color::White, sf::Color(43, 52, 64, 255), 1, {}, {}},
        {&caret, sf::Color::Black, sf::Color::Black, 0, {}, {1, 15}},
    };
    // A positive outline grows outwards from the size given. sTableau ends at 754 + 240 = 994, or
    // 997 with its outline of 3, which is where the outline of sTableauFslider begins (998 - 1).
    // sTableauSlider, 16 wide at 1000, leaves 2 pixels free on either side of that 20 wide strip.
    for (const RectSetup& r : rects) {
        r.rect->setFillColor(r.fill);
        r.rect->setOutlineColor(r.outline);
        r.rect->setOutlineThickness(r.thickness);
        r.rect->setPosition(r.position);
        r.rect->setSize(r.size);
    }
}

} // namespace

int quenlayStart(const CommandLine& args) {
    defInstall = absolutePath(args.install);
    // The closing slash matters: file names are appended to this directly, as with the font below.
    defGui = args.install + "/gui/";
    home = args.home;
    newFileString.clear();
    // Loaded ahead of setupTexts, which hands this font to every text it styles.
    if (!font.loadFromFile(defGui + "Arial.ttf")) return exitAssetMissing;
    setupTexts();
    // Pictures loaded before a failing one stay loaded; nothing is rolled back.
    for (const Image& image : images)
        if (!load(image)) return exitAssetMissing;
    setupRectangles();
    // The room's images once the rectangles are set up.
    if (!loadRoomImages(defGui)) return exitAssetMissing;
    // Has to follow setupTexts, which would otherwise overwrite the label positions set here from
    // the table of controls.
    placeSprites();
    settings = contextSettings3D();
    init3D();
    return 0;
}

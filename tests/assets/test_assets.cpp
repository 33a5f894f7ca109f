// The GUI images as the programs use them: every file they load is there at the
// size that their drawing positions and click zones assume, and what lies under
// those zones is what the user is meant to click.
#include "console/group_files.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kGui = GUI_DIR;

struct Size {
    const char* file;
    unsigned width, height;
};

// Sizes fixed by positions and zones (window coordinates in the comments).
// clang-format off
const Size kSizes[] = {
    {"teteDessus.png",      60,  48},  // centred on (200,228) from (170,204) at scale 1
    {"teteDroite.png",      44,  48},  // centred on (610,228) from (588,204)
    {"teteDos.png",         56,  60},  // centred on (200,634) from (172,604)
    {"pelmora3Db.png",     400, 410},  // fills the perspective view from (410,436)
    {"preferences.png",     24,  24},  // tool bar: each picture is its tool's zone
    {"open.png",            30,  24},  //   645-667 in the editor
    {"floppy.png",          28,  24},  //   y 475-497 in the editor
    {"space.png",           30,  24},
    {"trash.png",           24,  24},
    {"trash2.png",          24,  24},
    {"trash3.png",          24,  24},
    {"mv1.png",             24,  24},
    {"mv3.png",             24,  24},
    {"mvx.png",             24,  24},
    {"expansion.png",       24,  24},
    {"contraction.png",     24,  24},
    {"roty.png",            24,  24},
    {"rotx.png",            24,  24},
    {"rotz.png",            24,  24},
    {"if3D.png",            24,  24},
    {"right.png",           24,  24},
    {"numeros.png",         24,  24},
    {"spaceNew.png",        30,  26},
    {"saisie2.png",         50,  24},  //   up to right.png at 555
    {"param.png",          500, 180},  // the whole preferences window
    {"saisie.png",          65,  24},  // arrows at 127-137; the editor marks box x + 65
    {"saisie3.png",        200,  26},  // zone 5-203 x 5-29 from (4,4)
    {"ok.png",              48,  15},  // zone 151-197 x 31-45 from (150,31)
    {"bAnnuler.png",        54,  15},  // zone 91-143 x 31-45 from (90,31)
    {"bNoSelect.png",       18,  18},  // toggle zone 2-15 x 4-16 of the sprite
    {"bselect.png",         18,  18},
    {"objetColor.png",     473, 128},  // 8 columns of 59, 4 rows of 32
    {"grille3b.png",       256, 256},  // texture
    {"sphereRot.png",       76,  86},  // arrow zones from (18,620)
    {"repere2d72.png",      76,  76},  // arrow zones from (18,710)
    {"pelmoraCreateb.png", 530, 396},  // from (0,450) to the window's foot
    {"curseurV.png",        85,  22},  // grab zone 85 wide
    {"rightRed.png",        22,  24},  // between box x + 65 and the plan at 638
    {"speaker.png",         24,  24},  // plan marker
    {"faustide.png",        24,  24},  // zone 705-727 x 475-497 from (704,474)
    {"repere3d.png",       134, 114},  // zone 571-703 x 546-665 from (570,552)
    {"bvide.png",          110,  26},  // zones 587-689, 26 rows from (584,684)
    {"triTop.png",           8,   8},  // sort zones 8 rows high, 10 apart
    {"triBot.png",           8,   8},
};
// clang-format on

std::vector<std::string> split(const std::string& csv) {
    std::vector<std::string> out;
    std::istringstream in(csv);
    for (std::string item; std::getline(in, item, ',');)
        out.push_back(item);
    return out;
}

sf::Image load(const std::string& file) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(kGui + file)) << file;
    return image;
}

double distance(sf::Color a, sf::Color b) {
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

std::string show(sf::Vector2u size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

std::string show(sf::Color c) {
    std::ostringstream out;
    out << '(' << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a) << ')';
    return out.str();
}

TEST(GuiAssets, EveryLoadedFileExistsLoadsAndHasItsSize) {
    std::map<std::string, sf::Vector2u> expected;
    for (const Size& s : kSizes)
        expected[s.file] = {s.width, s.height};
    for (const char* file : groupFiles)
        expected[file] = {24, 24};

    std::set<std::string> loaded;
    for (const char* list : {CONSOLE_ASSETS, EDITOR_ASSETS})
        for (const std::string& file : split(list))
            loaded.insert(file);

    for (const std::string& file : loaded) {
        SCOPED_TRACE(file);
        if (file == "Arial.ttf") {
            sf::Font font;
            EXPECT_TRUE(font.loadFromFile(kGui + file));
            continue;
        }
        auto it = expected.find(file);
        ASSERT_NE(it, expected.end()) << "no expected size";
        EXPECT_EQ(show(load(file).getSize()), show(it->second));
    }
    for (const auto& [file, size] : expected)
        EXPECT_EQ(loaded.count(file), 1u) << file;
}

TEST(GuiAssets, GroupMarkersAreRoundAndOf31ClearlyDifferentColours) {
    std::vector<sf::Color> centre;
    for (const char* file : groupFiles) {
        SCOPED_TRACE(file);
        const sf::Image marker = load(file);
        ASSERT_EQ(show(marker.getSize()), "24x24");
        centre.push_back(marker.getPixel(12, 12));
        EXPECT_EQ(int(centre.back().a), 255);
        EXPECT_EQ(int(marker.getPixel(0, 0).a), 0) << "corner: the marker should be round";
        // A light rim keeps dark group colours visible on the dark views.
        const sf::Color rim = marker.getPixel(12, 2);
        EXPECT_GT(int(std::min({rim.r, rim.g, rim.b})), 200) << show(rim);
    }
    std::set<std::string> files(std::begin(groupFiles), std::end(groupFiles));
    EXPECT_EQ(files.size(), 31u);
    for (int i = 0; i < 32; ++i) {
        for (int j = i + 1; j < 32; ++j) {
            if (std::string(groupFiles[i]) == groupFiles[j]) continue;
            EXPECT_GE(distance(centre[i], centre[j]), 30.0)
                << "groups " << i << " and " << j << ": " << show(centre[i]) << " "
                << show(centre[j]);
        }
    }
}

TEST(GuiAssets, PaletteShowsEachGroupInItsCell) {
    const sf::Image palette = load("objetColor.png");
    ASSERT_EQ(show(palette.getSize()), "473x128");
    for (int group = 0; group < 32; ++group) {
        SCOPED_TRACE("group " + std::to_string(group));
        // Right half of the cell: clear of the group number.
        const sf::Color cell = palette.getPixel(59 * (group % 8) + 45, 32 * (group / 8) + 16);
        const sf::Color marker = load(groupFiles[group]).getPixel(12, 12);
        EXPECT_LE(distance(cell, marker), 3.0) << show(cell) << " vs " << show(marker);
    }
}

enum class Expect { Light, Dark, Opaque, Unlike };

struct Probe {
    const char* file;
    unsigned x, y; // in the image
    Expect expect;
    sf::Color other; // for Unlike: what it must stand out from
    const char* what;
};

const sf::Color kDarkBack(19, 37, 53);     // main and preferences windows
const sf::Color kLightBack(203, 213, 217); // input and file-name windows
const sf::Color kWhite = sf::Color::White;

// Points under the click zones (and where texts are drawn in black).
const Probe kProbes[] = {
    {"param.png", 60, 63, Expect::Light, {}, "Ardour ring, under the marker dot"},
    {"param.png", 60, 91, Expect::Light, {}, "Reaper ring, under the marker dot"},
    {"param.png", 297, 95, Expect::Light, {}, "host field, zone 295-379 x 93-111"},
    {"param.png", 377, 109, Expect::Light, {}, "host field, far corner"},
    {"param.png", 419, 95, Expect::Light, {}, "port field, zone 417-461 x 93-111"},
    {"param.png", 459, 109, Expect::Light, {}, "port field, far corner"},
    {"param.png", 421, 139, Expect::Unlike, kDarkBack, "OK, zone 419-467 x 137-163"},
    {"param.png", 465, 161, Expect::Unlike, kDarkBack, "OK, far corner"},
    {"param.png", 361, 139, Expect::Unlike, kDarkBack, "cancel, zone 359-413 x 137-163"},
    {"param.png", 411, 161, Expect::Unlike, kDarkBack, "cancel, far corner"},
    {"saisie.png", 3, 3, Expect::Light, {}, "track field, zone 77-123 x 9-27"},
    {"saisie.png", 49, 21, Expect::Light, {}, "track field, far corner"},
    {"saisie.png", 58, 10, Expect::Dark, {}, "up arrow, zone 127-137 x 11-19"},
    {"saisie.png", 58, 18, Expect::Dark, {}, "down arrow, zone 127-137 x 21-29"},
    {"saisie2.png", 6, 5, Expect::Light, {}, "track field of the bar, zone 504-553 x 3-26"},
    {"saisie2.png", 47, 20, Expect::Light, {}, "track field of the bar, far corner"},
    {"saisie3.png", 3, 3, Expect::Light, {}, "name field, zones 5-203 x 5-29, 541-739"},
    {"saisie3.png", 197, 23, Expect::Light, {}, "name field, far corner"},
    {"ok.png", 3, 7, Expect::Unlike, kLightBack, "OK, zone 151-197 x 31-45"},
    {"ok.png", 45, 7, Expect::Unlike, kLightBack, "OK, right end"},
    {"bAnnuler.png", 3, 7, Expect::Unlike, kLightBack, "cancel, zone 91-143 x 31-45"},
    {"bAnnuler.png", 51, 7, Expect::Unlike, kLightBack, "cancel, right end"},
    {"bNoSelect.png", 9, 10, Expect::Light, {}, "empty box, zone 2-15 x 4-16"},
    {"bselect.png", 10, 9, Expect::Unlike, kWhite, "check mark in the box"},
    {"sphereRot.png", 35, 20, Expect::Opaque, {}, "elevation up, zone 48-58 x 630-650"},
    {"sphereRot.png", 35, 74, Expect::Opaque, {}, "elevation down, zone 48-58 x 686-702"},
    {"sphereRot.png", 12, 42, Expect::Opaque, {}, "azimuth +, zone 20-40 x 652-672"},
    {"sphereRot.png", 62, 42, Expect::Opaque, {}, "azimuth -, zone 70-90 x 652-672"},
    {"repere2d72.png", 35, 8, Expect::Opaque, {}, "ty +, zone 48-58 x 712-724"},
    {"repere2d72.png", 35, 63, Expect::Opaque, {}, "ty -, zone 48-58 x 762-784"},
    {"repere2d72.png", 12, 35, Expect::Opaque, {}, "tx +, zone 20-40 x 740-750"},
    {"repere2d72.png", 62, 35, Expect::Opaque, {}, "tx -, zone 70-90 x 740-750"},
    {"curseurV.png", 30, 5, Expect::Light, {}, "height value, drawn right-aligned at 66"},
    {"curseurV.png", 64, 16, Expect::Light, {}, "height value, lower right"},
    {"bvide.png", 50, 13, Expect::Light, {}, "renumbering button, under its caption"},
    {"triTop.png", 4, 5, Expect::Dark, {}, "ascending sort arrow"},
    {"triBot.png", 4, 2, Expect::Dark, {}, "descending sort arrow"},
};

TEST(GuiAssets, ZonesLieOnWhatTheyAct) {
    for (const Probe& p : kProbes) {
        SCOPED_TRACE(std::string(p.file) + " at (" + std::to_string(p.x) + "," +
                     std::to_string(p.y) + "): " + p.what);
        const sf::Image image = load(p.file);
        ASSERT_LT(p.x, image.getSize().x);
        ASSERT_LT(p.y, image.getSize().y);
        const sf::Color c = image.getPixel(p.x, p.y);
        EXPECT_EQ(int(c.a), 255) << show(c);
        switch (p.expect) {
        case Expect::Light: EXPECT_GE(int(std::min({c.r, c.g, c.b})), 200) << show(c); break;
        case Expect::Dark: EXPECT_LE(int(std::max({c.r, c.g, c.b})), 80) << show(c); break;
        case Expect::Opaque: break;
        case Expect::Unlike: EXPECT_GE(distance(c, p.other), 40.0) << show(c); break;
        }
    }
}

} // namespace

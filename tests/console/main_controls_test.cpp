// The tool bar's icons: a press runs the icon under it, on the whole of its
// picture and nowhere else.
#include "console/main_controls.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

// The image each pictured tool shows, as start-up loads it.
const struct {
    Tool tool;
    const char* file;
} pictures[] = {
    {Tool::Preferences, "preferences.png"},
    {Tool::OpenFile, "open.png"},
    {Tool::Floppy, "floppy.png"},
    {Tool::NewInstance, "space.png"},
    {Tool::Trash, "trash.png"},
    {Tool::Trash2, "trash2.png"},
    {Tool::Trash3, "trash3.png"},
    {Tool::Mv1, "mv1.png"},
    {Tool::Mv2, "mv3.png"},
    {Tool::Mv3, "mvx.png"},
    {Tool::Expansion, "expansion.png"},
    {Tool::Contraction, "contraction.png"},
    {Tool::RotY, "roty.png"},
    {Tool::RotX, "rotx.png"},
    {Tool::RotZ, "rotz.png"},
    {Tool::TrackField, "saisie2.png"},
    {Tool::Validate, "right.png"},
    {Tool::SpaceNew, "spaceNew.png"},
    {Tool::View3D, "if3D.png"},
    {Tool::TrackNumbers, "numeros.png"},
};

TEST(ToolBar, EachPictureIsItsToolsZone) {
    std::size_t pictured = 0;
    for (const ToolEntry& t : toolBar) {
        if (!t.sprite) continue;
        ++pictured;
        const auto* p = std::find_if(std::begin(pictures), std::end(pictures),
                                     [&](const auto& q) { return q.tool == t.tool; });
        ASSERT_NE(p, std::end(pictures)) << t.tip;
        SCOPED_TRACE(p->file);
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(std::string(ORVILO_INSTALL_DIR "/gui/") + p->file));
        EXPECT_EQ(static_cast<unsigned>(t.zone.x1 - t.zone.x0 + 1), image.getSize().x);
        EXPECT_EQ(static_cast<unsigned>(t.zone.y1 - t.zone.y0 + 1), image.getSize().y);
    }
    EXPECT_EQ(pictured, std::size(pictures));
}

// No pixel answers for two tools, so the table's order decides nothing.
TEST(ToolBar, NoTwoZonesShareAPixel) {
    for (const ToolEntry& a : toolBar)
        for (const ToolEntry& b : toolBar) {
            if (&a == &b) continue;
            const bool apart = a.zone.x1 < b.zone.x0 || b.zone.x1 < a.zone.x0 ||
                               a.zone.y1 < b.zone.y0 || b.zone.y1 < a.zone.y0;
            EXPECT_TRUE(apart) << a.tip << " / " << b.tip;
        }
}

} // namespace

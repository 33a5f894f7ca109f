/*
 * Runs the quenlay program as a separate process and judges it only from outside, by its window,
 * pixels, output streams and exit code. Each test starts its own process, so none depends on
 * another. The expected codes differ by case: 0 after a normal close, 1 for the asset cases, 2 for
 * a short command line.
 */
#include "testsupport/harness.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* editorTitle = "Espace";

std::vector<std::string> editorArgs(const Installation& inst) {
    return {inst.install(), inst.home()};
}

TEST(Editor, OpensItsWindowAndExitsZeroWhenClosed) {
    Desktop screen;
    ASSERT_TRUE(screen.ok());
    Installation inst;
    Program editor(inst.install() + "/quenlay", editorArgs(inst));
    // Matched by process id as well as title, so a window of another running editor is not taken.
    const auto window = screen.findWindow(editorTitle, editor.pid());
    ASSERT_TRUE(window) << editor.err();
    EXPECT_EQ(screen.size(*window), (std::pair<int, int>{1050, 846}));
    screen.move(*window, 0, 0);
    // The background shows between the drawings.
    EXPECT_EQ(screen.waitPixel(*window, 1040, 10, {19, 37, 53}), (Rgb{19, 37, 53}));
    screen.click(*window, 20, 30);
    EXPECT_TRUE(editor.waitLine("mouse y: 30"));
    screen.close(*window);
    EXPECT_EQ(editor.waitExit(), 0) << editor.err();
}

class EditorMissingAsset : public ::testing::TestWithParam<const char*> {};

TEST_P(EditorMissingAsset, ExitsOneWithNothingOnStandardOutput) {
    Installation inst(GetParam());
    Program editor(inst.install() + "/quenlay", editorArgs(inst));
    EXPECT_EQ(editor.waitExit(), 1);
    EXPECT_TRUE(editor.out().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, EditorMissingAsset,
                         ::testing::Values("Arial.ttf", "pelmoraCreateb.png", "bvide.png",
                                           "saisie3.png", "grille3b.png", "repere2d72.png"));

TEST(Editor, ShortCommandLinesAreRefused) {
    // One argument here, where editorArgs gives two.
    Program editor(buildInstall() + "/quenlay", {"/tmp"});
    EXPECT_EQ(editor.waitExit(), 2);
    EXPECT_NE(editor.err().find("usage: "), std::string::npos);
}

} // namespace

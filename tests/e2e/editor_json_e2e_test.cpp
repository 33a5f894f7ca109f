// Layouts from other spatial-audio tools opened in the real editor, shared
// outputs shown in orange and reported, and the JSON written back on save.

#include "tests/e2e/editor_session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

using EditorJson = EditorSession;

constexpr int outputCellX0 = 760, outputCellX1 = 780; // left of the output column's anchor
constexpr int firstRowY = 556, rowHeight = 24;

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Whether the output cell of a visible row shows a plainly orange stroke.
bool orangeOutput(Desktop& screen, Window w, int row) {
    const int top = firstRowY + rowHeight * row;
    for (const Rgb& c :
         screen.pixels(w, outputCellX0, top + 1, outputCellX1 - outputCellX0, rowHeight - 6))
        if (c.r > 200 && c.g > 110 && c.g < 175 && c.b < 70) return true;
    return false;
}

bool darkOutput(Desktop& screen, Window w, int row) {
    const int top = firstRowY + rowHeight * row;
    for (const Rgb& c :
         screen.pixels(w, outputCellX0, top + 1, outputCellX1 - outputCellX0, rowHeight - 6))
        if (c.r < 70 && c.g < 70 && c.b < 70) return true;
    return false;
}

// Four speakers at the corners (outputs 1, 2, 3, 3) and an imaginary one below.
const char* quadJson = R"({
  "Name": "quad", "Description": "a square and a clash",
  "LoudspeakerLayout": {"Name": "quad", "Loudspeakers": [
    {"Azimuth": 45, "Elevation": 0, "Radius": 2, "IsImaginary": false, "Channel": 1, "Gain": 1},
    {"Azimuth": -45, "Elevation": 0, "Radius": 2, "IsImaginary": false, "Channel": 2, "Gain": 1},
    {"Azimuth": 0, "Elevation": -90, "Radius": 9, "IsImaginary": true, "Channel": 0, "Gain": 0},
    {"Azimuth": 135, "Elevation": 0, "Radius": 2, "IsImaginary": false, "Channel": 3, "Gain": 1},
    {"Azimuth": -135, "Elevation": 0, "Radius": 2, "IsImaginary": false, "Channel": 3, "Gain": 1}
  ]}})";

TEST_F(EditorJson, AJsonLayoutOpensShowsItsClashesAndIsSavedBothWays) {
    writeFile(dsp + "quad.json", quadJson);
    writeFile(dsp + "broken.json", R"({"LoudspeakerLayout": {"Loudspeakers": [)");

    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;

    typeName(screen, editor, w, "quad");
    screen.click(w, openX, buttonsY);
    ASSERT_TRUE(editor.waitLine("file :" + dsp + "quad.json")) << editor.err();
    EXPECT_TRUE(editor.waitLine("nsp.z :0"));

    // Four rows; the two sharing output 3 in orange, the others not.
    EXPECT_TRUE(waitFor([&] { return orangeOutput(screen, w, 2) && orangeOutput(screen, w, 3); }));
    EXPECT_TRUE(darkOutput(screen, w, 0));
    EXPECT_FALSE(orangeOutput(screen, w, 0));
    EXPECT_FALSE(darkOutput(screen, w, 4) || orangeOutput(screen, w, 4));

    // A broken file is reported and the table stays.
    typeName(screen, editor, w, "broken");
    screen.click(w, openX, buttonsY);
    EXPECT_TRUE(waitFor([&] {
        return editor.err().find(dsp + "broken.json : Disposition JSON illisible") !=
               std::string::npos;
    })) << editor.err();
    std::this_thread::sleep_for(300ms); // a frame or two after the failed load
    EXPECT_TRUE(orangeOutput(screen, w, 3));

    // Saved back: the clash reported, the layout file and the JSON both written.
    typeName(screen, editor, w, "quad");
    screen.click(w, saveX, buttonsY);
    ASSERT_TRUE(editor.waitLine("file :" + dsp + "quad.spc"));
    EXPECT_TRUE(waitFor([&] {
        return editor.err().find("Sortie 3 en double : lignes 3, 4\n") != std::string::npos;
    })) << editor.err();
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(dsp + "quad.html"); }));
    EXPECT_EQ(readText(dsp + "quad.spc"), "1,1,1,-1,0,\n2,2,1,1,0,\n3,3,-1,-1,0,\n3,3,-1,1,0,\n");
    const std::string json = readText(dsp + "quad.json");
    EXPECT_EQ(json.find("true"), std::string::npos) << json; // the imaginary speaker is gone
    EXPECT_NE(json.find("\"Azimuth\": 135.0"), std::string::npos) << json;

    screen.close(w);
    EXPECT_EQ(editor.waitExit(), 0) << editor.err();
}

// The FAUST button builds from the layout as saved: an imported layout gets
// its layout file, which the session command reads, with the plug-in's source.
TEST_F(EditorJson, TheFaustButtonSavesTheImportedLayoutItBuilds) {
    writeFile(dsp + "dome.json", R"({"LoudspeakerLayout": {"Loudspeakers": [
    {"Azimuth": 30, "Elevation": 0, "Radius": 1, "IsImaginary": false, "Channel": 1},
    {"Azimuth": -30, "Elevation": 0, "Radius": 1, "IsImaginary": false, "Channel": 2},
    {"Azimuth": 180, "Elevation": 45, "Radius": 1, "IsImaginary": false, "Channel": 3}]}})");
    ASSERT_TRUE(start()); // no build script here: the build fails at once
    Program& editor = run->program;
    const Window w = *run->window;

    typeName(screen, editor, w, "dome");
    leftClick(screen, editor, w, openX, buttonsY);
    ASSERT_TRUE(editor.waitLine("file :" + dsp + "dome.json")) << editor.err();
    leftClick(screen, editor, w, faustX, buttonsY);
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(dsp + "dome.dsp"); })) << editor.err();
    const std::string layout = readText(dsp + "dome.spc");
    EXPECT_EQ(std::count(layout.begin(), layout.end(), '\n'), 3) << layout;
    EXPECT_EQ(layout.substr(0, 4), "1,1,") << layout;
    EXPECT_TRUE(std::filesystem::exists(dsp + "dome.html"));
    EXPECT_NE(readText(dsp + "dome.dsp").find("process = Matrix(1,3)"), std::string::npos);
    EXPECT_NE(readText(dsp + "dome.json").find("\"Channel\": 3"), std::string::npos);
    // Saved: the editor closes without asking.
    screen.close(w);
    EXPECT_EQ(editor.waitExit(), 0) << editor.err();
}

} // namespace

// A user's whole session with the editor: planes, speakers, the table, a
// named layout, its plug-in, and the layout read back by a new editor.

#include "bench/faust_arch/faust_runner.h"
#include "tests/e2e/editor_session.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {

using EditorJourney = EditorSession;

// Colours of the images, from their sources.
const Rgb boxArrowCell{223, 230, 234}; // a plane box's arrow column

bool waitFile(const std::string& path, std::chrono::milliseconds timeout = 10s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!std::filesystem::exists(path)) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// Whether some pixel of the rectangle turns plainly red.
bool waitRed(Desktop& screen, Window w, int x0, int y0, int x1, int y1,
             std::chrono::milliseconds timeout = 10s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    do {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Rgb c = screen.pixel(w, x, y);
                if (c.r > 200 && c.g < 90 && c.b < 90) return true;
            }
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

std::vector<std::vector<std::string>> layoutFields(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream l(line);
        for (std::string f; std::getline(l, f, ',');)
            fields.push_back(f);
        rows.push_back(fields);
    }
    return rows;
}

// The speaker coordinates a press at (px, py) makes, as the plan maps them
// (away from its grid lines): the press is the speaker's centre.
float planX(int px) {
    return 2.0f / 396 * (static_cast<float>(px) - 646) - 1;
}
float planY(int py) {
    return 2.0f / 405 * (static_cast<float>(py) - 31) - 1;
}

TEST_F(EditorJourney, PlanesSpeakersTableNameSavePluginAndLoadingBack) {
    {
        ASSERT_TRUE(start());
        Program& editor = run->program;
        const Window w = *run->window;

        // A right press on the height cursor makes a plane: its box covers the cursor's field.
        EXPECT_EQ(screen.pixel(w, 606, 443), (Rgb{255, 255, 255}));
        screen.click(w, 560, 460, 3);
        EXPECT_EQ(screen.waitPixel(w, 606, 443, boxArrowCell), boxArrowCell);

        // Its box makes it the active plane.
        std::size_t mark = editor.out().size();
        leftClick(screen, editor, w, 580, 452);
        EXPECT_TRUE(waitLineAfter(editor, mark, "coordYtxt -1.000"));

        // Three speakers by presses on the plan, drawn where pressed.
        const std::pair<int, int> places[] = {{700, 100}, {800, 200}, {900, 300}};
        for (const auto& [x, y] : places)
            leftClick(screen, editor, w, x, y);
        for (const auto& [x, y] : places)
            EXPECT_EQ(screen.waitPixel(w, x - 6, y - 9, speakerCabinet), speakerCabinet);

        // A second plane higher up: the cursor dragged by its grip, then a right press.
        screen.press(w, 540, 450);
        for (int y = 440; y >= 300; y -= 20)
            screen.pointer(w, 540, y);
        screen.release();
        mark = editor.out().size();
        screen.click(w, 540, 300, 3);
        EXPECT_EQ(screen.waitPixel(w, 606, 298, boxArrowCell), boxArrowCell);
        leftClick(screen, editor, w, 580, 306);
        EXPECT_TRUE(waitLineAfter(editor, mark, "coordYtxt -0.318"));
        leftClick(screen, editor, w, 950, 400);
        // The new row is selected: red in the table's fourth row.
        EXPECT_TRUE(waitRed(screen, w, 760, 630, 790, 650));
        // Back to the first plane.
        mark = editor.out().size();
        leftClick(screen, editor, w, 580, 452);
        EXPECT_TRUE(waitLineAfter(editor, mark, "coordYtxt -1.000"));

        // The second speaker dragged in small steps.
        mark = editor.out().size();
        screen.press(w, 800, 200);
        ASSERT_TRUE(waitLineAfter(editor, mark, "curselect 1"));
        dragInSteps(screen, w, 800, 200, 8, 4);
        EXPECT_TRUE(waitLineAfter(editor, mark, "Window Dessus mouse x: 880"));
        EXPECT_EQ(screen.waitPixel(w, 874, 231, speakerCabinet), speakerCabinet);

        // The first row's output typed in.
        mark = editor.out().size();
        leftClick(screen, editor, w, 770, 565);
        EXPECT_TRUE(waitLineAfter(editor, mark, "s 0"));
        screen.type(w, "7");

        // One wheel notch down shows from the second row on, one up from the first.
        screen.click(w, 850, 650, 5);
        mark = editor.out().size();
        leftClick(screen, editor, w, 770, 565);
        EXPECT_TRUE(waitLineAfter(editor, mark, "s 1"));
        screen.click(w, 850, 650, 4);

        // Delete removes the third row.
        mark = editor.out().size();
        leftClick(screen, editor, w, 770, 613);
        EXPECT_TRUE(waitLineAfter(editor, mark, "s 2"));
        screen.key(w, "Delete");
        EXPECT_TRUE(waitLineAfter(editor, mark, "key 66"));

        // Named and saved.
        leftClick(screen, editor, w, 600, 520);
        screen.type(w, "salle");
        mark = editor.out().size();
        leftClick(screen, editor, w, 685, 485);
        EXPECT_TRUE(waitLineAfter(editor, mark, "file :" + dsp + "salle.spc"));
        ASSERT_TRUE(waitFile(dsp + "salle.html"));
        leftClick(screen, editor, w, 715, 485);
        ASSERT_TRUE(waitFile(dsp + "salle.dsp"));

        screen.close(w);
        EXPECT_EQ(editor.waitExit(), 0) << editor.err();
    }

    const std::string layout = faustrun::readFile(dsp + "salle.spc");
    const auto rows = layoutFields(layout);
    ASSERT_EQ(rows.size(), 3u) << layout;
    EXPECT_EQ(rows[0][0], "7");
    EXPECT_EQ(rows[0][1], "1");
    EXPECT_EQ(rows[0][4], "-1");
    EXPECT_EQ((std::vector<std::string>{rows[1][0], rows[1][1], rows[1][4]}),
              (std::vector<std::string>{"2", "2", "-1"}));
    EXPECT_NEAR(std::stof(rows[1][2]), planX(880), 1e-5);
    EXPECT_NEAR(std::stof(rows[1][3]), planY(240), 1e-5);
    EXPECT_EQ((std::vector<std::string>{rows[2][0], rows[2][1], rows[2][4]}),
              (std::vector<std::string>{"4", "4", "-0.318"}));
    EXPECT_NE(faustrun::readFile(dsp + "salle.html").find("<td style=\"text-align:right;\">7</td>"),
              std::string::npos);

    faustrun::ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    const faustrun::Step compiled = faustrun::compileDsp(dir, dsp + "salle.dsp");
    EXPECT_TRUE(compiled.ok) << compiled.output;

    // A new editor reads the layout back: its planes, its speakers, its table.
    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;
    leftClick(screen, editor, w, 600, 520);
    screen.type(w, "salle");
    std::size_t mark = editor.out().size();
    leftClick(screen, editor, w, 655, 485);
    EXPECT_TRUE(waitLineAfter(editor, mark, "nsp.z :-1"));
    EXPECT_TRUE(waitLineAfter(editor, mark, "nsp.z :-0.318"));
    EXPECT_EQ(screen.waitPixel(w, 606, 434, boxArrowCell), boxArrowCell);
    EXPECT_EQ(screen.waitPixel(w, 606, 294, boxArrowCell), boxArrowCell);
    // The last plane read is active: its speaker is on the plan.
    EXPECT_EQ(screen.waitPixel(w, 944, 391, speakerCabinet), speakerCabinet);

    leftClick(screen, editor, w, 600, 520);
    screen.type(w, "copie");
    leftClick(screen, editor, w, 685, 485);
    ASSERT_TRUE(waitFile(dsp + "copie.html"));
    EXPECT_EQ(faustrun::readFile(dsp + "copie.spc"), layout);
    screen.close(w);
    EXPECT_EQ(editor.waitExit(), 0) << editor.err();
}

} // namespace

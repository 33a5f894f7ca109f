// Undo and redo in the editor with real keys: placements, a drag, a cell edit.

#include "tests/e2e/editor_session.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

using EditorUndo = EditorSession;

// A key with Ctrl held, and the program's word that it took it.
void ctrlKey(Desktop& screen, Program& p, Window w, const std::string& keysym, int code) {
    const std::size_t mark = p.out().size();
    screen.keyWith(w, "Control_L", keysym);
    ASSERT_TRUE(waitLineAfter(p, mark, "key " + std::to_string(code))) << keysym;
}

// Whether the pixel stops showing the colour within a short while.
bool waitNotPixel(Desktop& screen, Window w, int x, int y, Rgb colour) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    do {
        if (!(screen.pixel(w, x, y) == colour)) return true;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

constexpr int keyZ = 25, keyY = 24; // sf::Keyboard codes in the key trace

TEST_F(EditorUndo, CtrlZAndCtrlYOverPlacementsADragAndACellEdit) {
    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;

    screen.click(w, 560, 460, 3); // a plane
    leftClick(screen, editor, w, 580, 452);
    leftClick(screen, editor, w, 700, 100);
    leftClick(screen, editor, w, 800, 200);
    EXPECT_EQ(screen.waitPixel(w, 794, 191, speakerCabinet), speakerCabinet);

    // The second speaker dragged: one step.
    std::size_t mark = editor.out().size();
    screen.press(w, 800, 200);
    dragInSteps(screen, w, 800, 200, 8, 4);
    ASSERT_TRUE(waitLineAfter(editor, mark, "Window Dessus mouse x: 880"));
    EXPECT_EQ(screen.waitPixel(w, 874, 231, speakerCabinet), speakerCabinet);

    ctrlKey(screen, editor, w, "z", keyZ); // the drag
    EXPECT_EQ(screen.waitPixel(w, 794, 191, speakerCabinet), speakerCabinet);
    EXPECT_TRUE(waitNotPixel(screen, w, 874, 231, speakerCabinet));
    ctrlKey(screen, editor, w, "z", keyZ); // the second placement
    EXPECT_TRUE(waitNotPixel(screen, w, 794, 191, speakerCabinet));
    ctrlKey(screen, editor, w, "y", keyY);
    EXPECT_EQ(screen.waitPixel(w, 794, 191, speakerCabinet), speakerCabinet);

    // The first row's output typed, then undone; Ctrl+Z typed nothing into it.
    leftClick(screen, editor, w, 770, 565);
    screen.type(w, "7");
    ctrlKey(screen, editor, w, "z", keyZ);

    leftClick(screen, editor, w, 600, 520); // the name
    screen.type(w, "undo");
    mark = editor.out().size();
    leftClick(screen, editor, w, 685, 485); // save
    ASSERT_TRUE(waitLineAfter(editor, mark, "file :" + dsp + "undo.spc"));
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!std::filesystem::exists(dsp + "undo.html") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    screen.close(w);
    EXPECT_EQ(editor.waitExit(), 0) << editor.err();

    const std::string layout = readText(dsp + "undo.spc");
    std::istringstream lines(layout);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
    EXPECT_EQ(rows, (std::vector<std::string>{"1,1", "2,2"})) << layout;
}

} // namespace

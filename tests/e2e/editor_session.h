#pragma once
// Helpers for driving the real editor under the test display.

#include "testsupport/harness.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

constexpr const char* editorTitle = "Espace";
inline const Rgb speakerCabinet{43, 52, 64}; // a speaker marker's body
inline const Rgb editorBackground{19, 37, 53};

// Clicks of the editor window at its start-up size.
constexpr int fileBoxX = 600, fileBoxY = 520;
constexpr int openX = 655, saveX = 685, faustX = 716, buttonsY = 485;

// The test display's size (editor_screen.cpp).
std::pair<int, int> screenSize();

// The editor started on a fresh installation, its window at the screen's
// corner and drawn.
struct EditorRun {
    explicit EditorRun(Desktop& screen, Installation& inst)
        : program(inst.install() + "/quenlay", {inst.install(), inst.home()}) {
        window = screen.findWindow(editorTitle, program.pid());
        if (!window) return;
        screen.move(*window, 0, 0);
        if (!(screen.waitPixel(*window, 1040, 10, editorBackground) == editorBackground))
            window.reset();
    }
    Program program;
    std::optional<Window> window;
};

// One test's editor on a fresh installation: fill its layouts' directory,
// then start it.
class EditorSession : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(screen.ok()) << "no display"; }
    // A new editor, the one before gone; true once its window is drawn.
    ::testing::AssertionResult start() {
        run.reset();
        run = std::make_unique<EditorRun>(screen, inst);
        if (run->window) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << run->program.err();
    }
    Desktop screen;
    Installation inst;
    const std::string dsp = inst.home() + "/orvilo/DSP/"; // the layouts' directory
    std::unique_ptr<EditorRun> run;
};

inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// How many pixels of a rectangle pass a test.
template <class Test>
int countPixels(Desktop& screen, Window w, int x, int y, int width, int height, Test test) {
    int n = 0;
    for (const Rgb& c : screen.pixels(w, x, y, width, height))
        n += test(c) ? 1 : 0;
    return n;
}

// A line equal to `line` printed after the first `from` lines.
inline bool waitLineAfter(Program& p, std::size_t from, const std::string& line,
                          std::chrono::milliseconds timeout = 10s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    do {
        const std::vector<std::string>& lines = p.out();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i] == line) return true;
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

// A left click, and the program's word that it took it.
inline void leftClick(Desktop& screen, Program& p, Window w, int x, int y) {
    const std::size_t mark = p.out().size();
    screen.click(w, x, y);
    ASSERT_TRUE(waitLineAfter(p, mark, "mouse x: " + std::to_string(x))) << x << "," << y;
}

// A key, and the program's word that it took it (its code in the key trace).
inline void pressKey(Desktop& screen, Program& p, Window w, const std::string& keysym, int code) {
    const std::size_t mark = p.out().size();
    screen.key(w, keysym);
    ASSERT_TRUE(waitLineAfter(p, mark, "key " + std::to_string(code))) << keysym;
}
constexpr int keyEnter = 58, keyEscape = 36, keyDelete = 66, keyN = 13; // sf::Keyboard codes

// The pressed pointer moved from (x, y) in ten steps of (dx, dy), slowly
// enough for each move to reach the editor, then released.
inline void dragInSteps(Desktop& screen, Window w, int x, int y, int dx, int dy) {
    for (int i = 1; i <= 10; ++i) {
        screen.pointer(w, x + dx * i, y + dy * i);
        std::this_thread::sleep_for(10ms);
    }
    screen.release();
}

// The layout name typed into its box.
inline void typeName(Desktop& screen, Program& p, Window w, const std::string& name) {
    leftClick(screen, p, w, fileBoxX, fileBoxY);
    screen.type(w, name);
}

// The first plane made at the height cursor's start (-1), active.
inline void firstPlane(Desktop& screen, Program& p, Window w) {
    const std::size_t mark = p.out().size();
    screen.click(w, 560, 460, 3);
    screen.pointer(w, 300, 300); // a move is traced once the press was taken
    ASSERT_TRUE(waitLineAfter(p, mark, "Window Dessus mouse x: 300"));
}

// Saves under the name typed and waits for the files.
inline void saveAs(Desktop& screen, Program& p, Window w, const std::string& dsp,
                   const std::string& name) {
    typeName(screen, p, w, name);
    leftClick(screen, p, w, saveX, buttonsY);
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(dsp + name + ".html"); }));
}

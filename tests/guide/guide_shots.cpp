// guide_shots OUT_DIR: the guide's pictures (docs/guide.md), taken from the
// real programs under the display, driven with real input as a user would.
// scripts/screenshots.sh runs it; the test command checks that it still does.

#include "tests/e2e/window_shot.h"
#include "testsupport/harness.h"

#include <SFML/Graphics/Image.hpp>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string out;
int failures = 0;

bool check(bool ok, const std::string& what) {
    if (!ok) {
        std::cerr << "guide_shots: " << what << std::endl;
        ++failures;
    }
    return ok;
}

void settle() {
    std::this_thread::sleep_for(700ms); // the programs redraw on their next pass
}

// The window's pixels as a PNG file in the output folder; it is moved to the
// screen's corner first, as only what is on the screen can be read.
void shoot(Desktop& screen, Window w, const std::string& name) {
    screen.move(w, 0, 0);
    settle();
    check(saveWindowShot(screen, w, out + "/" + name + ".png"),
          "no pixels for, or cannot write, " + name);
    std::cout << "guide_shots: " << name << ".png" << std::endl;
}

// A scene of eight objects in four groups around the listener, on tracks 1 to 8.
std::string demoScene() {
    std::ostringstream s;
    const int groups[] = {0, 0, 2, 2, 4, 4, 6, 6};
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * M_PI * i / 8;
        s << i + 1 << ',' << groups[i] << ',' << std::round(70 * std::sin(a)) / 100 << ','
          << (i % 2 ? -0.4 : 0.2) << ',' << std::round(70 * std::cos(a)) / 100 << ",\n";
    }
    return s.str();
}

// Eight speakers on a ring at ear height and four above, outputs 1 to 12.
std::string demoLayout() {
    std::ostringstream s;
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * M_PI * i / 8;
        s << i + 1 << ',' << i + 1 << ',' << std::round(80 * std::cos(a)) / 100 << ','
          << std::round(80 * std::sin(a)) / 100 << ",0,\n";
    }
    for (int i = 0; i < 4; ++i) {
        const double a = 2 * M_PI * i / 4 + M_PI / 4;
        s << i + 9 << ',' << i + 9 << ',' << std::round(50 * std::cos(a)) / 100 << ','
          << std::round(50 * std::sin(a)) / 100 << ",0.6,\n";
    }
    return s.str();
}

void consoleShots(Desktop& screen) {
    Installation inst;
    inst.writePreferences("DAW=0\ndestination=127.0.0.1\nportD=3819\ntrack=0\n");
    std::ofstream(inst.home() + "/orvilo/concert.obj") << demoScene();
    Program console(inst.install() + "/orvilo", {inst.install(), inst.home()});
    const auto main = screen.findWindow("Vue de dessus", console.pid());
    if (!check(main.has_value(), "the console's window")) return;
    screen.move(*main, 0, 0);
    check(console.waitLine(" e.size.width: 810 e.size.height: 846"), "the console laid out");
    settle();
    shoot(screen, *main, "console-start");

    screen.click(*main, 58, 14); // open a scene
    if (const auto load = screen.findWindow(" Load File", console.pid())) {
        settle();
        screen.click(*load, 100, 17);
        screen.type(*load, "concert");
        settle();
        shoot(screen, *load, "console-load");
        screen.click(*load, 174, 38); // OK
    }
    check(console.waitLine(" open space concert"), "the scene loaded");
    settle();
    shoot(screen, *main, "console");

    screen.click(*main, 22, 16); // preferences
    if (const auto prefs = screen.findWindow("Vue 3D", console.pid())) {
        settle();
        shoot(screen, *prefs, "console-preferences");
        screen.close(*prefs);
        // It has the 3D window's title: gone first, or it would be shot for it.
        for (int i = 0; i < 100 && !screen.windows("Vue 3D").empty(); ++i)
            std::this_thread::sleep_for(50ms);
    }
    screen.click(*main, 712, 14); // the 3D view
    settle();
    for (const Window w : screen.windows("Vue 3D")) {
        settle();
        settle();
        shoot(screen, w, "console-3d");
        screen.close(w);
    }
    screen.close(*main);
    console.waitExit();
}

void editorShots(Desktop& screen) {
    Installation inst;
    inst.addDawTools();
    std::ofstream(inst.home() + "/orvilo/DSP/studio.spc") << demoLayout();
    // The home is named ~ in the folder the editor starts from: the paths its
    // status line shows read as in the guide (~/orvilo/DSP/...), not as a
    // temporary folder's.
    const std::string homeName = "~";
    fs::create_directory_symlink(inst.home(), inst.root() + "/" + homeName);
    Program editor(inst.install() + "/quenlay", {inst.install(), homeName}, inst.root());
    const auto w = screen.findWindow("Espace", editor.pid());
    if (!check(w.has_value(), "the editor's window")) return;
    screen.move(*w, 0, 0);
    settle();
    shoot(screen, *w, "editor-start");

    screen.click(*w, 600, 520); // the layout's name
    screen.type(*w, "studio");
    screen.click(*w, 655, 485); // open
    check(editor.waitLine("nsp.z :0.6"), "the layout opened");
    settle();
    shoot(screen, *w, "editor");

    screen.click(*w, 716, 485); // FAUST
    // The build's last line, once it has printed it.
    const auto installed = [&]() -> std::optional<std::string> {
        for (const std::string& l : editor.out())
            if (l.find(" : Installé") != std::string::npos) return l;
        return std::nullopt;
    };
    for (int i = 0; i < 1200 && !installed(); ++i)
        std::this_thread::sleep_for(100ms);
    // What the picture shows, as the editor also prints it.
    const auto line = installed();
    check(line && line->find(" dans ~/.lv2/") != std::string::npos,
          "the plug-in installed under ~/.lv2");
    settle();
    shoot(screen, *w, "editor-plugin");

    screen.click(*w, 636, 600); // the 3D view
    settle();
    for (const Window v : screen.windows("Vue 3D")) {
        settle();
        shoot(screen, v, "editor-3d");
        screen.close(v);
    }
    screen.close(*w);
    editor.waitExit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: guide_shots OUT_DIR" << std::endl;
        return 2;
    }
    out = argv[1];
    fs::create_directories(out);
    Desktop screen;
    if (!screen.ok()) {
        std::cerr << "guide_shots: no display" << std::endl;
        return 1;
    }
    consoleShots(screen);
    editorShots(screen);
    return failures == 0 ? 0 : 1;
}

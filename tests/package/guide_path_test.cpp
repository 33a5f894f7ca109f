// The guide's own path, walked by a new user from the installed package: an
// empty home, a window manager, and a DAW configuration as the DAW's own
// window leaves it. The editor places the speakers and builds the plug-in,
// the console saves a scene, the session command makes the session, and the
// DAW's plug-in follows the console; then the renderer bus, with no file edited.

#include "tests/daw/daw_traces.h"
#include "tests/package/installed_package.h"
#include "testsupport/harness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* editorTitle = "Espace";
constexpr const char* consoleTitle = "Vue de dessus";
constexpr const char* saveTitle = "Save File";

// The editor's controls, as the guide names them.
constexpr std::pair<int, int> heightCursor{560, 460}; // a right press makes a plane
constexpr std::pair<int, int> planeBox{600, 495};     // makes that plane active
constexpr std::pair<int, int> nameBox{600, 520};
constexpr std::pair<int, int> saveIcon{685, 485};
constexpr std::pair<int, int> faustIcon{716, 485};
// Four speakers around the listener, who sits at the plan's centre.
constexpr std::pair<int, int> speakers[] = {{844, 80}, {1000, 233}, {844, 390}, {690, 233}};

// The console's.
constexpr std::pair<int, int> binIcon{160, 15};
constexpr std::pair<int, int> trackField{520, 15};
constexpr std::pair<int, int> trackTick{570, 15};
constexpr std::pair<int, int> floppyIcon{88, 14};
constexpr std::pair<int, int> nameField{100, 15};  // file-name window
constexpr std::pair<int, int> topMarker{200, 230}; // the first object, top view

bool hasLineStarting(Program& p, const std::string& start) {
    for (const std::string& line : p.out())
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

bool near(const std::optional<std::array<float, 3>>& a, const std::array<float, 3>& b) {
    constexpr float tolerance = 1e-3f;
    return a && std::abs((*a)[0] - b[0]) < tolerance && std::abs((*a)[1] - b[1]) < tolerance &&
           std::abs((*a)[2] - b[2]) < tolerance;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The renderer bus's input k's last X, Y, Z ("input|K|X|Y|Z", tests/daw/renderer_session.lua).
std::optional<std::array<float, 3>> busInput(Program& daw, int k) {
    std::optional<std::array<float, 3>> last;
    const std::string start = "input|" + std::to_string(k) + "|";
    for (const std::string& line : daw.out()) {
        if (line.rfind(start, 0) != 0) continue;
        const auto f = splitFields(line, '|');
        if (f.size() == 5)
            last = std::array<float, 3>{std::stof(f[2]), std::stof(f[3]), std::stof(f[4])};
    }
    return last;
}

class GuidePath : public InstalledPackage {
  protected:
    void SetUp() override {
        InstalledPackage::SetUp();
        if (IsSkipped()) return;
        fs::create_directories(home);
        // The DAW was opened once by hand before: its window left this behind.
        fs::create_directories(home + "/.config/ardour7");
        fs::copy_file(std::string(ORVILO_SOURCE_DIR) +
                          "/../shared/fixtures/ardour7-config-after-gui.xml",
                      home + "/.config/ardour7/config");
    }
    // A new account's environment: its own home, no settings of the tests'.
    std::vector<std::string> user() const {
        return {"HOME=" + home, "XDG_CONFIG_HOME", "TMPDIR=" + tmp.path()};
    }
    TempDir tmp{"orvilo-guide"};
    const std::string home = tmp / "home";
};

TEST_F(GuidePath, ANewUserFromThePackageMovesTheDawsPlugIn) {
    Desktop screen;
    ASSERT_TRUE(screen.ok());
    const Finished installed = install();
    ASSERT_EQ(installed.status, 0) << installed.output;

    // 2. The editor: a plane, four speakers, a name, saved; 3. the plug-in.
    {
        Program editor("/usr/bin/env", {"quenlay"}, home, user());
        const auto w = screen.findWindow(editorTitle, editor.pid());
        ASSERT_TRUE(w) << editor.err();
        screen.settle(*w);
        screen.click(*w, heightCursor.first, heightCursor.second, 3);
        screen.click(*w, planeBox.first, planeBox.second);
        for (const auto& [x, y] : speakers)
            screen.click(*w, x, y);
        screen.click(*w, nameBox.first, nameBox.second);
        screen.type(*w, "studio");
        screen.click(*w, saveIcon.first, saveIcon.second);
        ASSERT_TRUE(editor.waitLine("file :" + home + "/orvilo/DSP/studio.spc")) << editor.err();
        screen.click(*w, faustIcon.first, faustIcon.second);
        const std::string label = "Greffon voxWeaverstudio : ";
        ASSERT_TRUE(waitFor(
            [&] {
                return hasLineStarting(editor, label + "Installé") ||
                       hasLineStarting(editor, label + "Échec");
            },
            180s));
        ASSERT_TRUE(hasLineStarting(editor, label + "Installé")) << editor.err();
        screen.close(*w);
        EXPECT_EQ(editor.waitExit(), 0) << editor.err();
    }

    // 4. The console, as shipped: one object on track 1, moved, and saved.
    Program console("/usr/bin/env", {"orvilo"}, home, user());
    const auto main = screen.findWindow(consoleTitle, console.pid());
    ASSERT_TRUE(main) << console.err();
    screen.settle(*main);
    screen.click(*main, binIcon.first, binIcon.second);
    screen.click(*main, trackField.first, trackField.second);
    screen.type(*main, "1");
    screen.click(*main, trackTick.first, trackTick.second);
    ASSERT_TRUE(console.waitLine(" dtrack 1 in 1 x 0 y 0 z 0")) << console.err();
    screen.press(*main, topMarker.first, topMarker.second);
    for (int x = topMarker.first + 10; x <= topMarker.first + 100; x += 10) {
        screen.pointer(*main, x, topMarker.second);
        std::this_thread::sleep_for(30ms);
    }
    screen.release();
    const auto placed = consoleSent(console, 1);
    ASSERT_TRUE(placed);
    ASSERT_NE((*placed)[2], 0.0f) << "the drag moved nothing";
    screen.click(*main, floppyIcon.first, floppyIcon.second);
    const auto dialog = screen.findWindow(saveTitle, console.pid());
    ASSERT_TRUE(dialog) << console.err();
    screen.click(*dialog, nameField.first, nameField.second);
    screen.type(*dialog, "concert\r");
    ASSERT_TRUE(console.waitLine(" save space concert")) << console.err();
    ASSERT_TRUE(waitFor([&] { return fs::exists(home + "/orvilo/concert.obj"); }, 10s))
        << console.err();

    // 5. The session command.
    Program make("/usr/bin/env", {"orvilo-session", "concert", "studio"}, home, user());
    ASSERT_EQ(make.waitExit(120s), 0) << make.err();
    const std::string dir = home + "/orvilo/sessions/concert";
    ASSERT_TRUE(fs::exists(dir + "/concert.ardour"));

    {
        // The DAW opens it: the plug-in already stands where the scene says.
        Program daw("/usr/bin/stdbuf",
                    {"-oL", "ardour7-lua",
                     std::string(ORVILO_SOURCE_DIR) + "/tests/daw/watch_session.lua", dir,
                     "concert", "150"},
                    "", user());
        ASSERT_TRUE(daw.waitLine("ready", 60s)) << daw.err();
        EXPECT_TRUE(waitFor([&] { return near(dawParams(daw, "Piste 1"), *placed); }, 10s));

        // A nudge in the console reaches the DAW's plug-in.
        screen.key(*main, "KP_2"); // x + 0.1
        const std::string moved = " dtrack 1 in 1 x 0.1 ";
        ASSERT_TRUE(waitFor([&] { return hasLineStarting(console, moved); }, 10s)) << console.err();
        const auto sent = consoleSent(console, 1);
        EXPECT_TRUE(waitFor([&] { return near(dawParams(daw, "Piste 1"), *sent); }, 20s))
            << daw.err();

        // While the DAW holds the session, bringing it up to date is refused.
        const std::string file = dir + "/concert.ardour";
        const std::string before = readFile(file);
        Program update("/usr/bin/env", {"orvilo-session", "--update", "concert", "studio"}, home,
                       user());
        ASSERT_EQ(update.waitExit(60s), 1) << update.err();
        EXPECT_NE(update.err().find("est ouverte dans le DAW"), std::string::npos) << update.err();
        EXPECT_EQ(readFile(file), before);
    } // the DAW closes the session: it would hold the OSC port the bus's DAW needs

    // 6. The renderer bus, with no file edited: the command points the
    // running console at the bus, whose input 1 then follows the object.
    const std::string bus = home + "/orvilo/sessions/concert-bus";
    Program renderer("/usr/bin/env", {"orvilo-session", "--renderer", "concert", "studio", bus},
                     home, user());
    ASSERT_EQ(renderer.waitExit(240s), 0) << renderer.err();
    ASSERT_TRUE(console.waitLine("read préférences: " + home + "/.config/orvilo/preferences.spc"))
        << console.err();
    Program busDaw("/usr/bin/stdbuf",
                   {"-oL", "ardour7-lua",
                    std::string(ORVILO_SOURCE_DIR) + "/tests/daw/renderer_session.lua", bus,
                    "concert-bus", "120"},
                   "", user());
    ASSERT_TRUE(busDaw.waitLine("ready", 60s)) << busDaw.err();
    // The bus's DAW starts where the scene put the object; the console
    // follows it there, then a nudge goes to the bus.
    const std::size_t before = console.out().size();
    screen.key(*main, "KP_2"); // x + 0.1 again
    ASSERT_TRUE(waitFor(
        [&] {
            const auto& lines = console.out();
            for (std::size_t i = before; i < lines.size(); ++i)
                if (lines[i].rfind(" dtrack 1 in 1 ", 0) == 0) return true;
            return false;
        },
        10s))
        << console.err();
    const auto onBus = consoleSent(console, 1);
    EXPECT_TRUE(waitFor([&] { return near(busInput(busDaw, 1), *onBus); }, 20s)) << busDaw.err();
}

} // namespace

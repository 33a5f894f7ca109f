/*
 * Runs the console under the test display and checks its secondary windows and the processes
 * around it: input window and palette, save and load dialogs, the editor it starts, and the
 * launcher script. Most tests call start() first, which fills the shared console member that
 * opened() and closeConsole() dereference. From there a test clicks at fixed window coordinates,
 * then waits on a window, a pixel, a trace line or the messages that reach daw. Messages must be
 * consumed or cleared between steps, or a later count would include earlier ones.
 */
#include "tests/e2e/console_session.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <thread>

namespace {

const std::pair<int, int> defaultMarker{200, 228}; // the first object, top view
const std::pair<int, int> markerBody{204, 232};    // plain colour, off the dividers
const std::pair<int, int> openIcon{58, 14};
const std::pair<int, int> floppyIcon{88, 14};
const std::pair<int, int> spaceNewIcon{648, 15};
const std::pair<int, int> nameField{100, 15}; // file-name window
const std::pair<int, int> okButton{170, 38};
const Rgb group0 = group0Colour;
const Rgb group9{249, 206, 160};

class ConsoleWindows : public ConsoleSession {
  protected:
    // A started console, its main window in the corner and its first object heard.
    std::optional<Window> start(const Installation& inst) {
        // The qualified name is needed because this start() hides the base one. Keeping the result
        // in the member lets the program outlive this call, for the helpers and the rest of the
        // test.
        console = ConsoleSession::start(inst);
        const auto main = readyWindow(*console);
        // The result is dropped: this only gives the first marker time to be drawn, and a marker
        // that never shows does not fail here.
        if (main) screen.waitPixel(*main, markerBody.first, markerBody.second, group0);
        return main;
    }
    // A window the console opened, once it has come to rest.
    std::optional<Window> opened(const std::string& title) {
        const auto w = screen.findWindow(title, console->pid());
        if (w) screen.settle(*w);
        return w;
    }
    void click(Window w, std::pair<int, int> at, int button = 1) {
        screen.click(w, at.first, at.second, button);
    }
    bool waitGone(const std::string& title) {
        // Gives up after 200 rounds of 50 ms, about ten seconds. The search is by title alone, so
        // a window of that title from another process also counts as still there.
        for (int i = 0; i < 200; ++i) {
            if (screen.windows(title).empty()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    // Waits until the pixel no longer shows the colour; the last colour seen.
    Rgb waitChange(Window w, std::pair<int, int> at, Rgb from) {
        // On a timeout the result still equals from, so callers detect failure by comparing the
        // two.
        Rgb got = screen.pixel(w, at.first, at.second);
        for (int i = 0; i < 200 && got == from; ++i) {
            std::this_thread::sleep_for(50ms);
            got = screen.pixel(w, at.first, at.second);
        }
        return got;
    }
    void closeConsole(Window main) {
        EXPECT_EQ(closeDiscarding(*console, main), 0) << console->err();
    }
    std::unique_ptr<Program> console;
};

TEST_F(ConsoleWindows, ARightPressOnAMarkerOpensTheInputWindowWhosePaletteRecolours) {
    Installation inst;
    const auto main = start(inst);
    ASSERT_TRUE(main) << console->err();
    click(*main, defaultMarker, 3);
    EXPECT_EQ(heard(3).size(), 3u); // the press also places the object under the pointer
    const auto input = opened("Input");
    ASSERT_TRUE(input) << console->err();
    EXPECT_EQ(screen.size(*input), (std::pair<int, int>{150, 94}));

    screen.click(*input, 100, 60); // the group swatch
    const auto palette = opened("Groupe");
    ASSERT_TRUE(palette);
    EXPECT_EQ(screen.size(*palette), (std::pair<int, int>{473, 128}));
    screen.click(*palette, 60, 33); // group 9
    EXPECT_TRUE(waitGone("Groupe"));
    EXPECT_EQ(screen.waitPixel(*main, markerBody.first, markerBody.second, group9), group9);
    EXPECT_TRUE(heard().empty()); // a group change sends nothing
    closeConsole(*main);
}

TEST_F(ConsoleWindows, ASceneSavedWithEnterLoadsBackAndEveryObjectIsSent) {
    Installation inst;
    const auto main = start(inst);
    ASSERT_TRUE(main) << console->err();
    const std::string data = inst.home() + "/orvilo/";

    click(*main, floppyIcon);
    auto dialog = opened("Save File");
    ASSERT_TRUE(dialog) << console->err();
    EXPECT_EQ(screen.size(*dialog), (std::pair<int, int>{208, 58}));
    click(*dialog, nameField);
    screen.type(*dialog, "my\r");
    EXPECT_TRUE(waitGone("Save File"));
    ASSERT_TRUE(console->waitLine(" save space my"));
    // The trace comes before the file is written and synced.
    std::string saved;
    // Rereads the whole file for up to about five seconds. An absent or half-written file only
    // gives text that does not match, and the check after the loop then shows the last content
    // read.
    for (int i = 0; i < 100 && saved != "0,0,0,0,0,\n"; ++i) {
        std::this_thread::sleep_for(50ms);
        std::ifstream in(data + "my.obj");
        saved.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(saved, "0,0,0,0,0,\n");

    // Another scene, loaded with OK: every object is heard, in order.
    std::ofstream(data + "three.obj") << "5,1,0.5,0,0,\n2,0,0,-0.5,0.25,\n9,3,0,0,1,\n";
    // The temporary stream above is destroyed at the end of its statement, so the scene is flushed
    // and closed before the dialog can ask for it.
    click(*main, openIcon);
    dialog = opened(" Load File");
    ASSERT_TRUE(dialog) << console->err();
    click(*dialog, nameField);
    screen.type(*dialog, "three");
    click(*dialog, okButton);
    auto sent = daw.receive(9);
    ASSERT_EQ(sent.size(), 9u) << console->err();
    const int tracks[] = {5, 2, 9};
    const float values[] = {0.5f, 0, 0, 0, -0.5f, 0.25f, 0, 0, 1};
    // Three messages per object: i / 3 picks the object and i % 3 + 1 the parameter. For i = 5
    // that is track 2, parameter 3, value 0.25, the last number of the scene's second line.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].path, "/strip/plugin/parameter");
        EXPECT_EQ(std::get<int>(sent[i].args[0]), tracks[i / 3]);
        EXPECT_EQ(std::get<int>(sent[i].args[2]), i % 3 + 1);
        // Exact comparison works because 0.5, 0.25 and 1 have exact binary forms; a value such as
        // 0.1 would need a tolerance.
        EXPECT_EQ(std::get<float>(sent[i].args[3]), values[i]);
    }
    EXPECT_TRUE(waitGone(" Load File"));
    EXPECT_FALSE(waitChange(*main, markerBody, group0) == group0); // no object at the centre now

    // The saved scene back, with Enter: its one object returns to the centre.
    daw.clear();
    click(*main, openIcon);
    dialog = opened(" Load File");
    ASSERT_TRUE(dialog);
    click(*dialog, nameField);
    screen.type(*dialog, "my\r");
    sent = daw.receive(3);
    ASSERT_EQ(sent.size(), 3u);
    for (const OscMessage& m : sent) {
        EXPECT_EQ(std::get<int>(m.args[0]), 0);
        EXPECT_EQ(std::get<float>(m.args[3]), 0.0f);
    }
    EXPECT_EQ(screen.waitPixel(*main, markerBody.first, markerBody.second, group0), group0);
    closeConsole(*main);
}

// The processes whose parent is `parent`.
std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "stat");
        const std::string stat((std::istreambuf_iterator<char>(in)), {});
        // The command name stands in parentheses and may itself hold blanks or a ')', so fields
        // are counted from the last one. From "42 (a b) c) S 7" the rest is "S 7": state S, parent
        // 7.
        const auto paren = stat.rfind(')');
        // A process can end between the listing and the read; its text is then empty and it is
        // skipped.
        if (paren == std::string::npos) continue;
        std::istringstream rest(stat.substr(paren + 2));
        std::string state;
        pid_t ppid = 0;
        rest >> state >> ppid;
        // A child that has exited but not been reaped keeps its /proc entry, so state Z is left
        // out.
        if (ppid == parent && state != "Z") found.push_back(std::stoi(name));
    }
    return found;
}

std::vector<std::string> commandLine(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> args;
    // Arguments in cmdline end with a NUL, so splitting there keeps blanks and quotes inside an
    // argument intact. A process that is gone or a zombie gives an empty list.
    for (std::string a; std::getline(in, a, '\0');)
        args.push_back(a);
    return args;
}

TEST_F(ConsoleWindows, TheSpaceNewIconStartsTheEditorWithTheConsolesTwoDirectories) {
    Installation inst("", "my inst'all");
    const auto main = start(inst);
    ASSERT_TRUE(main) << console->err();
    click(*main, spaceNewIcon);
    EXPECT_TRUE(console->waitLine(" dest: " + inst.install() + "/quenlay " + inst.install() + " " +
                                  inst.home()))
        << console->err();
    // No pid is passed, since the window belongs to the editor's process and not to the console's.
    const auto editor = screen.findWindow("Espace");
    ASSERT_TRUE(editor) << console->err();
    const auto children = childrenOf(console->pid());
    ASSERT_EQ(children.size(), 1u);
    const pid_t pid = children[0];
    // The trace above joins the arguments with blanks and cannot show where each one ends; the
    // process's own argument list can, with a blank and an apostrophe in the install path.
    EXPECT_EQ(commandLine(pid),
              (std::vector<std::string>{inst.install() + "/quenlay", inst.install(), inst.home()}));
    // The console goes on while the editor runs.
    screen.click(*main, 300, 500);
    EXPECT_TRUE(console->waitLine("mouse y: 500"));
    screen.close(*editor);
    // Signal 0 delivers nothing and only tests that the pid exists. It still succeeds for an
    // unreaped child, so an empty command line ends the wait too.
    for (int i = 0; i < 200 && kill(pid, 0) == 0 && !commandLine(pid).empty(); ++i)
        std::this_thread::sleep_for(50ms);
    closeConsole(*main);
}

// The launcher passes its own folder and the user's home as one argument each.
TEST_F(ConsoleWindows, TheLauncherQuotesAnInstallPathWithBlanksAndQuotes) {
    Installation inst("", "my inst'all \"x");
    // Written here because this test does not go through start(), which also leaves the console
    // member null: opened() and closeConsole() cannot be used below.
    inst.writePreferences(preferences());
    Program launcher(inst.install() + "/multiOrvilo.sh", {}, "/", {"HOME=" + inst.home()});
    EXPECT_EQ(launcher.waitExit(), 0);
    EXPECT_EQ(daw.receive(3).size(), 3u); // it found the preferences of its folder
    // Searched by title only: the launcher has already exited, so its pid would not lead to the
    // console's window.
    const auto main = screen.findWindow(mainTitle);
    ASSERT_TRUE(main);
    screen.close(*main);
    // The test holds no Program for the console itself, so the window's disappearance is checked
    // in place of an exit status.
    EXPECT_TRUE(waitGone(mainTitle));
}

} // namespace

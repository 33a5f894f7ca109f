// The editor's FAUST button with real input: the plug-in is built in the
// background, installed where the DAW looks, and its state shown and printed.

#include "editor/layout_file.h"
#include "tests/daw/layouts.h"
#include "tests/daw/plugin_tools.h"
#include "tests/e2e/editor_session.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The status lines under the renumbering buttons.
constexpr int statusX = 540, statusY = 752, statusW = 205, statusH = 60;
// The status area's colour when nothing is written there: statusShown takes any other pixel as
// text, and ready waits for this colour to know the window is painted.
const Rgb background{19, 37, 53};

// Runs the editor in an installation of its own, with the steps both tests share: startEditor,
// then ready, then open, and only then a click on the FAUST button.
class FaustButton : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.ok());
        inst.addDawTools();
        fs::create_directories(tmp);
    }
    std::unique_ptr<Program> startEditor(const std::vector<std::string>& env = {}) {
        std::vector<std::string> all = env;
        // Sends the builds' folders under the test's own root, where the test can look for
        // leftovers.
        all.push_back("TMPDIR=" + tmp);
        auto editor = std::make_unique<Program>(
            inst.install() + "/quenlay", std::vector<std::string>{inst.install(), inst.home()}, "",
            all);
        return editor;
    }
    std::optional<Window> ready(Program& editor) {
        const auto w = screen.findWindow(editorTitle, editor.pid());
        if (!w) return w;
        screen.move(*w, 0, 0);
        // A window that is found may not be painted yet, so this waits for a background pixel
        // before any click; nothing is returned if it does not come.
        if (!(screen.waitPixel(*w, 1040, 10, background) == background)) return std::nullopt;
        return w;
    }
    // Opens the layout written under `name`, by typing its name.
    void open(Program& editor, Window w, const std::string& name, const TestLayout& layout) {
        std::ofstream(inst.home() + "/orvilo/DSP/" + name + ".spc") << layoutText(layout.table);
        leftClick(screen, editor, w, fileBoxX, fileBoxY);
        screen.typeFast(w, name);
        // Taken before the click, so only a line printed from here on counts as the answer to it.
        const std::size_t mark = editor.out().size();
        leftClick(screen, editor, w, openX, buttonsY);
        ASSERT_TRUE(
            waitLineAfter(editor, mark, "file :" + inst.home() + "/orvilo/DSP/" + name + ".spc"));
    }
    // Lines of standard output that start with `start`.
    static std::vector<std::string> linesStarting(Program& p, const std::string& start) {
        std::vector<std::string> out;
        for (const std::string& l : p.out())
            if (l.rfind(start, 0) == 0) out.push_back(l);
        return out;
    }
    bool statusShown(Window w) {
        for (const Rgb& c : screen.pixels(w, statusX, statusY, statusW, statusH))
            if (!(c == background)) return true;
        return false;
    }
    std::vector<Rgb> status(Window w) {
        return screen.pixels(w, statusX, statusY, statusW, statusH);
    }
    Desktop screen;
    Installation inst;
    // Built from inst, so it must stay declared after it: members are initialised in declaration
    // order.
    const std::string tmp = inst.root() + "/tmp"; // the builds' temporary folders
};

TEST_F(FaustButton, BuildsAndInstallsThePlugInAndASecondClickRestartsIt) {
    // The blanks go through the file names and the status label, which must all keep them.
    const std::string name = "salle avec blancs";
    auto editor = startEditor();
    const auto w = ready(*editor);
    ASSERT_TRUE(w) << editor->err();
    open(*editor, *w, name, {name, rings(5)});
    // The status line says the layout was opened; then what the build does.
    EXPECT_TRUE(waitFor([&] { return statusShown(*w); }));
    // Opening already left text in the status area, so the build's effect is checked as a change
    // from these pixels.
    const std::vector<Rgb> opened = status(*w);

    const std::string label = "Greffon voxWeaver" + name + " : ";
    leftClick(screen, *editor, *w, faustX, buttonsY);
    ASSERT_TRUE(editor->waitLine(label + "construction…")) << editor->err();
    leftClick(screen, *editor, *w, faustX, buttonsY); // the newest source wins
    // Allows 180 s for the build; the loop itself fails nothing, the counts after it do.
    const auto end = std::chrono::steady_clock::now() + 180s;
    while (linesStarting(*editor, label + "Installé").empty() &&
           std::chrono::steady_clock::now() < end)
        editor->waitLine("", 500ms);
    // Both clicks announce a build but a single installation is reported: the first build gives
    // way to the second.
    ASSERT_EQ(linesStarting(*editor, label + "construction").size(), 2u);
    ASSERT_EQ(linesStarting(*editor, label + "Installé").size(), 1u) << editor->err();
    EXPECT_TRUE(waitFor([&] { return status(*w) != opened; }));

    const auto names = pluginNames(name);
    ASSERT_TRUE(names);
    const BuiltPlugin plugin{inst.home() + "/.lv2", inst.home() + "/.lv2/" + names->first,
                             names->second};
    const auto ports = lv2Ports(plugin);
    // Z1 is read at index 2, so at least three ports must exist.
    ASSERT_GE(ports.size(), 3u);
    EXPECT_EQ(ports[0].name, "X1");
    EXPECT_EQ(ports[2].name, "Z1");
    EXPECT_TRUE(fs::exists(inst.home() + "/orvilo/DSP/" + name + ".dsp"));
    // Nothing left behind: no build folder, no half bundle beside the new one.
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(fs::is_empty(tmp));
    std::vector<std::string> installed;
    for (const auto& e : fs::directory_iterator(inst.home() + "/.lv2"))
        installed.push_back(e.path().filename().string());
    // The full listing is compared, so an extra entry in .lv2 fails as well as a missing bundle.
    EXPECT_EQ(installed, std::vector<std::string>{names->first});
    screen.close(*w);
    EXPECT_EQ(editor->waitExit(), 0);
}

TEST_F(FaustButton, MissingToolsAreNamedAndTheSourceIsWrittenAnyway) {
    // With this PATH neither faust nor g++ can be found; the editor itself still starts because it
    // is run by its path.
    auto editor = startEditor({"PATH=/nonexistent"});
    const auto w = ready(*editor);
    ASSERT_TRUE(w) << editor->err();
    open(*editor, *w, "studio", {"studio", rings(3)});
    leftClick(screen, *editor, *w, faustX, buttonsY);
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (editor->err().find("paquets manquants") == std::string::npos &&
           std::chrono::steady_clock::now() < end)
        editor->waitLine("", 200ms);
    EXPECT_NE(editor->err().find("Greffon voxWeaverstudio : Échec : paquets manquants pour "
                                 "construire le greffon : faust g++"),
              std::string::npos)
        << editor->err();
    EXPECT_TRUE(fs::exists(inst.home() + "/orvilo/DSP/studio.dsp"));
    // Not even the .lv2 folder may appear: with no tools, nothing gets as far as installing.
    EXPECT_FALSE(fs::exists(inst.home() + "/.lv2"));
    EXPECT_TRUE(statusShown(*w));
}

} // namespace

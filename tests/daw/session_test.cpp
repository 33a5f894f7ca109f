// The DAW session for a scene: made by orvilo-session with the real DAW's
// headless tool, opened by the real DAW, and driven by the real console.

#include "editor/layout_file.h"
#include "tests/daw/daw_traces.h"
#include "tests/daw/layouts.h"
#include "tests/daw/plugin_tools.h"
#include "tests/daw/session_home.h"
#include "testsupport/harness.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* mainTitle = "Vue de dessus";
constexpr int topX = 200, topY = 230; // the default object's top marker

// A file that can't be opened gives an empty string, so the searches below fail their checks
// instead of throwing.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The start tag beginning with `start`, or nothing.
std::string element(const std::string& xml, const std::string& start) {
    const std::size_t at = xml.find(start);
    // The count takes in the closing '>': a tag found at 5 with its '>' at 20 gives 20 + 1 - 5 =
    // 16 characters. An attribute looked for in the result therefore belongs to this element and
    // not to a later one.
    return at == std::string::npos ? "" : xml.substr(at, xml.find('>', at) + 1 - at);
}

// The stages feed one another: orvilo-session writes the session, ardour7-lua loads it and reports
// what it holds, then the console's moves are compared with the parameters the DAW ends up with.
// ASSERT stops the test where a later stage would have nothing to work on.
TEST(DawSession, MadeForAScenePlaysTheConsolesMovesInTheRealDaw) {
    Desktop screen;
    ASSERT_TRUE(screen.ok());
    const TestLayout layout{"ring8", rings(8)};
    std::string why;
    const auto plugin = sharedPlugin(layout.name, layout.table, why);
    ASSERT_TRUE(plugin) << why;

    Installation inst;
    inst.addDawTools();
    const std::string home = inst.home();
    const int port = freePort();
    // The console sends to this port and the DAW has to listen on it: the number is looked for
    // again as osc-port in the DAW's configuration below.
    inst.writePreferences("DAW=0\ndestination=127.0.0.1\nportD=" + std::to_string(port) +
                          "\ntrack=0\n");
    // Tracks 1 and 3 are used; 2 gets its strip all the same; track 0 reaches none.
    std::ofstream(home + "/orvilo/concert.obj") << "1,0,0,0,0,\n3,2,0.5,0,0.5,\n0,1,0,0,0,\n";
    std::ofstream(home + "/orvilo/DSP/ring8.spc") << layoutText(layout.table);
    // The DAW's configuration as its GUI leaves it, OSC settings and all.
    fs::create_directories(home + "/.config/ardour7");
    fs::copy_file(ORVILO_SOURCE_DIR "/../shared/fixtures/ardour7-config-after-gui.xml",
                  home + "/.config/ardour7/config");
    // copy_file carries the source's permissions over, and a fixture may be read-only, but the
    // port has to be written into this copy. Adding the bit leaves the others as they are.
    fs::permissions(home + "/.config/ardour7/config", fs::perms::owner_write,
                    fs::perm_options::add);
    fs::create_directories(home + "/.lv2");
    fs::copy(plugin->bundle, home + "/.lv2/" + fs::path(plugin->bundle).filename().string(),
             fs::copy_options::recursive);

    const std::vector<std::string> env{"HOME=" + home};
    Program make(inst.install() + "/orvilo-session", {"concert", "ring8"}, "", env);
    ASSERT_EQ(make.waitExit(60s), 0) << make.err();
    EXPECT_NE(make.err().find("ligne 3 : l'objet est sur la piste 0"), std::string::npos)
        << make.err();
    const std::string dir = home + "/orvilo/sessions/concert";
    const std::string xml = readFile(dir + "/concert.ardour");
    // The raw strings need the x delimiter because the protocol's name ends in )", which would
    // close a plain one.
    EXPECT_NE(
        element(xml, R"x(<Protocol name="Open Sound Control (OSC)")x").find(R"x( active="1")x"),
        std::string::npos)
        << xml;
    EXPECT_NE(element(xml, R"x(<Protocol name="WebSockets Server (Experimental)")x")
                  .find(R"x( active="1")x"),
              std::string::npos)
        << "the surface the console follows the DAW through";
    EXPECT_NE(readFile(home + "/.config/ardour7/config")
                  .find("<Option name=\"osc-port\" value=\"" + std::to_string(port) + "\""),
              std::string::npos);

    // Output that doesn't go to a terminal is normally held back in blocks; stdbuf -oL lets each
    // line out at once, or "ready" could sit unseen until the wait ran out.
    Program daw("/usr/bin/stdbuf",
                {"-oL", "ardour7-lua",
                 std::string(ORVILO_SOURCE_DIR) + "/tests/daw/watch_session.lua", dir, "concert",
                 "150"},
                "", env);
    ASSERT_TRUE(daw.waitLine("ready", 60s)) << daw.err();
    // Strip N is track N, each with the plug-in first, strict I/O off, the
    // panner bypassed and one connected output per speaker.
    std::vector<std::string> tracks;
    for (const std::string& line : daw.out()) {
        const auto f = splitFields(line, '|');
        // Lines of other shapes are skipped, so a badly formed track line shows up as a name
        // missing from the list compared below.
        if (f.size() != 7 || f[0] != "track") continue;
        tracks.push_back(f[1]);
        EXPECT_EQ(f[2], "false") << line;
        EXPECT_EQ(f[3], "true") << line;
        EXPECT_EQ(f[4], plugin->uri) << line;
        EXPECT_EQ(f[5], "8") << line;
        EXPECT_EQ(f[6], "8") << line;
    }
    EXPECT_EQ(tracks, (std::vector<std::string>{"Piste 1", "Piste 2", "Piste 3"}));

    Program console(inst.install() + "/orvilo", {inst.install(), home});
    ASSERT_TRUE(console.waitLine(" objetCreate 1")) << console.err();
    const auto main = screen.findWindow(mainTitle, console.pid());
    ASSERT_TRUE(main);
    screen.move(*main, 0, 0);
    ASSERT_TRUE(console.waitLine(" e.size.width: 810 e.size.height: 846"));
    // The start-up object is on track 0, which reaches no strip, so it has to be put on track 1
    // before the drag.
    ASSERT_TRUE(objectOnTrack(screen, console, *main, 1));

    // Ten moves of 10 pixels, from 200 to 300: the 100 pixels to the right come out as z 0.5 in
    // the trace awaited below.
    screen.press(*main, topX, topY);
    for (int x = topX + 10; x <= topX + 100; x += 10) {
        screen.pointer(*main, x, topY);
        std::this_thread::sleep_for(30ms);
    }
    screen.release();
    screen.key(*main, "KP_2"); // x + 0.1
    ASSERT_TRUE(console.waitLine(" dtrack 1 in 1 x 0.1 y 0 z 0.5")) << console.err();
    const auto sent = consoleSent(console, 1);
    ASSERT_TRUE(sent);
    // The DAW takes the messages in at its own pace, so its parameters are polled. The tolerance
    // of 1e-3 allows for rounding on the way and is still a hundred times finer than the key's
    // step of 0.1.
    const bool followed = waitFor(
        [&] {
            const auto held = dawParams(daw, "Piste 1");
            return held && std::abs((*held)[0] - (*sent)[0]) < 1e-3 &&
                   std::abs((*held)[1] - (*sent)[1]) < 1e-3 &&
                   std::abs((*held)[2] - (*sent)[2]) < 1e-3;
        },
        20s);
    const auto held = dawParams(daw, "Piste 1");
    EXPECT_TRUE(followed) << "the DAW holds "
                          << (held ? std::to_string((*held)[0]) + " " + std::to_string((*held)[1]) +
                                         " " + std::to_string((*held)[2])
                                   : std::string("nothing"));
    // The other strips were not touched: where the scene put them.
    const auto other = dawParams(daw, "Piste 3");
    ASSERT_TRUE(other);
    EXPECT_EQ(*other, (std::array<float, 3>{0.5f, 0, 0.5f}));
    // An empty optional is unequal to any array, so a missing strip fails here too.
    EXPECT_EQ(dawParams(daw, "Piste 2"), (std::array<float, 3>{0, 0, 0})) << "no object on it";
}

} // namespace

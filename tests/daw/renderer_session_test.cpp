// The renderer-bus session: made by orvilo-session --renderer with the real
// DAW's headless tool and the real plug-in build, opened by the real DAW,
// driven by the real console, and sounding as the per-track session does.

#include "editor/faust_gen.h"
#include "editor/layout_file.h"
#include "tests/daw/daw_traces.h"
#include "tests/daw/layouts.h"
#include "tests/daw/plugin_tools.h"
#include "tests/daw/session_home.h"
#include "testsupport/harness.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the session command in a throwaway user home, then checks the result from outside, through
// the text lines that the DAW scripts and the console print. Those lines are split on '|' and read
// by position, so the parsers here and the Lua scripts must keep the same field order. One test
// reads the routing and the preferences file, the next follows a drag and a key press from the
// console to the bus, and the last compares speaker levels between the two layouts. The constants
// below tie the scene, the build and the expected strip numbers together: with 3 sources the bus
// is strip 4.
constexpr int sources = 3; // the scene's highest track
// The name is also the stem of the saved .spc and .dsp files and the key under which the shared
// plug-ins are built, so the same name has to go with the same table throughout.
const TestLayout layout{"ring8", rings(8)};
// Tracks 1 and 3 hold objects; track 2 gets its input all the same.
constexpr const char* scene = "1,0,0.2,-0.3,0.4,\n3,2,0.5,0,0.5,\n";
// The folder of the Lua scripts, with its closing slash: a script's file name is appended
// directly.
const std::string script = std::string(ORVILO_SOURCE_DIR) + "/tests/daw/";

// Matches a part of a line, so a test can pin the telling words of a message and leave the rest
// free.
bool contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// A user's home with the layout saved, the scene, the DAW's configuration as
// its GUI leaves it and the console's preferences.
class RendererHome {
  public:
    // The files are written through unnamed streams, closed at the end of their statement, so they
    // are complete before a program starts. An ofstream makes no folder and fails silently here:
    // orvilo/DSP has to exist before these writes.
    RendererHome() {
        inst_.addDawTools();
        std::ofstream(home() + "/orvilo/DSP/" + layout.name + ".spc") << layoutText(layout.table);
        std::ofstream(home() + "/orvilo/concert.obj") << scene;
        fs::create_directories(home() + "/.config/ardour7");
        fs::copy_file(ORVILO_SOURCE_DIR "/../shared/fixtures/ardour7-config-after-gui.xml",
                      home() + "/.config/ardour7/config");
        // copy_file carries the fixture's permission bits over; from a read-only source tree the
        // copy would be read-only too, unlike a configuration the user owns.
        fs::permissions(home() + "/.config/ardour7/config", fs::perms::owner_write,
                        fs::perm_options::add);
    }
    const std::string& home() const { return inst_.home(); }
    Installation& installation() { return inst_; }
    // Both variables point into the same temporary home, so a program that looks at
    // XDG_CONFIG_HOME first finds the same files as one that goes by HOME.
    std::vector<std::string> env() const {
        return {"HOME=" + home(), "XDG_CONFIG_HOME=" + home() + "/.config"};
    }
    // The preferences as the package ships them, which no user may write.
    void shipPreferences() const {
        const std::string shipped = inst_.install() + "/preferences.spc";
        // Without an overwrite option copy_file throws when the target exists, so this is called
        // at most once per home.
        fs::copy_file(ORVILO_SOURCE_DIR "/console/preferences.spc", shipped);
        fs::permissions(shipped,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // Gives an empty string for a missing file as well as for an empty one, so comparing with ""
    // does not tell the two apart.
    std::string userPreferences() const {
        std::ifstream in(home() + "/.config/orvilo/preferences.spc");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A built plug-in installed as the FAUST button or the session command
    // leaves it; the renderer with the text it was built from.
    void install(const BuiltPlugin& plugin, int inputs = 0) const {
        fs::create_directories(home() + "/.lv2");
        // The recursive copy does not overwrite: installing the same bundle twice in one home
        // throws. The plug-in and the renderer can stand side by side because their folders have
        // different names.
        fs::copy(plugin.bundle, home() + "/.lv2/" + fs::path(plugin.bundle).filename().string(),
                 fs::copy_options::recursive);
        // Zero inputs means the per-track plug-in, which needs no text beside it.
        if (inputs == 0) return;
        // For 3 inputs the text goes to orvilo/DSP/inputs3/ring8.dsp. A test that expects no new
        // build relies on this text being the one the bundle was built from.
        const std::string dir = home() + "/orvilo/DSP/inputs" + std::to_string(inputs);
        fs::create_directories(dir);
        std::ofstream(dir + "/" + layout.name + ".dsp")
            << *rendererSource(layout.name, layout.table, inputs);
    }

    // orvilo-session with these arguments, to its end.
    std::unique_ptr<Program> session(const std::vector<std::string>& args) const {
        // Returned on the heap so that the caller can still read the output of the finished run.
        auto run = std::make_unique<Program>(inst_.install() + "/orvilo-session", args, "", env());
        // The long limit leaves room for a plug-in build. On a timeout the status is empty, which
        // also differs from 0. The check is an EXPECT because a fatal assertion cannot be used in
        // a function that returns a value, so the caller goes on after a failure.
        const auto status = run->waitExit(280s);
        EXPECT_EQ(status, 0) << run->err();
        return run;
    }

  private:
    Installation inst_;
};

// One strip as the script reports it. The order counts from 1, and a uri of "-" stands for a strip
// without a plug-in.
struct Route {
    int order = 0, inputs = 0, outputs = 0;
    std::string uri;
    std::vector<std::string> feeds; // per output: its peers, "a+b"
};

// The routes tests/daw/renderer_session.lua printed, by name.
std::map<std::string, Route> routesOf(Program& daw) {
    // A line such as "route|Piste 1|1|1|1|-|Rendu/audio_in 1" becomes the entry "Piste 1" with
    // order 1, one input, one output, no plug-in and one feed. Should a name come twice, the later
    // line replaces the earlier one.
    std::map<std::string, Route> routes;
    for (const std::string& line : daw.out()) {
        const auto f = splitFields(line, '|');
        // The feeds are the seventh field and may be absent; the six before them are required,
        // since they are read without a further check.
        if (f.size() < 6 || f[0] != "route") continue;
        Route& r = routes[f[1]];
        r.order = std::stoi(f[2]);
        r.inputs = std::stoi(f[3]);
        r.outputs = std::stoi(f[4]);
        r.uri = f[5];
        r.feeds = splitFields(f.size() > 6 ? f[6] : "", ';');
    }
    return routes;
}

// The bus's input k's last X, Y, Z ("input|K|X|Y|Z").
std::optional<std::array<float, 3>> inputParams(Program& daw, int k) {
    // Reads through all the output so far and keeps the last match, so a repeated call sees newer
    // values while the DAW runs. It stays empty until a line for input k has come.
    std::optional<std::array<float, 3>> last;
    for (const std::string& line : daw.out()) {
        const auto f = splitFields(line, '|');
        if (f.size() == 5 && f[0] == "input" && f[1] == std::to_string(k))
            last = std::array<float, 3>{std::stof(f[2]), std::stof(f[3]), std::stof(f[4])};
    }
    return last;
}

TEST(RendererSession, FeedsEachMonoTrackToItsBusInputAndTheBusToTheSpeakers) {
    RendererHome home;
    const auto names = pluginNames(layout.name, sources);
    ASSERT_TRUE(names);
    // Nothing built yet: the command builds the renderer for the scene.
    const auto made = home.session({"--renderer", "concert", layout.name});
    EXPECT_TRUE(contains(made->out(), "Construction du greffon de rendu à 3 entrées"))
        << made->err();
    EXPECT_TRUE(contains(made->out(), "rendu=4 dans")) << joined(made->out());
    EXPECT_EQ(home.userPreferences(), "rendu=4\n") << "no shipped file here: the line alone";
    EXPECT_TRUE(fs::exists(home.home() + "/.lv2/" + names->first + "/manifest.ttl"));
    const std::string dir = home.home() + "/orvilo/sessions/concert";
    const std::string xml = [&] {
        std::ifstream in(dir + "/concert.ardour");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    for (const char* surface : {"Open Sound Control (OSC)", "WebSockets Server (Experimental)"}) {
        // The search is limited to this element's opening tag, up to its '>', so an active="1" on
        // some later protocol cannot satisfy the check.
        const std::size_t at = xml.find(std::string("<Protocol name=\"") + surface + '"');
        ASSERT_NE(at, std::string::npos) << surface;
        EXPECT_NE(xml.substr(at, xml.find('>', at) - at).find(" active=\"1\""), std::string::npos)
            << surface;
    }

    // stdbuf -oL makes the tool write line by line; into a pipe its output would otherwise be held
    // back in blocks and "ready" could arrive far too late.
    Program daw("/usr/bin/stdbuf",
                {"-oL", "ardour7-lua", script + "renderer_session.lua", dir, "concert", "0.2"}, "",
                home.env());
    ASSERT_TRUE(daw.waitLine("ready", 60s)) << daw.err();
    // Parses what has been printed up to now, so the script has to print its routes before
    // "ready".
    const auto routes = routesOf(daw);
    for (int k = 1; k <= sources; ++k) {
        const auto it = routes.find("Piste " + std::to_string(k));
        ASSERT_NE(it, routes.end()) << k;
        const Route& track = it->second;
        EXPECT_EQ(track.order, k) << "strip k is track k";
        EXPECT_EQ(track.inputs, 1);
        EXPECT_EQ(track.outputs, 1) << "mono";
        EXPECT_EQ(track.uri, "-") << "no plug-in on the track";
        EXPECT_EQ(track.feeds, std::vector<std::string>{"Rendu/audio_in " + std::to_string(k)})
            << "its bus input only, not the master";
    }
    const auto bus = routes.find("Rendu");
    ASSERT_NE(bus, routes.end());
    EXPECT_EQ(bus->second.order, sources + 1) << "the strip the console's preference names";
    EXPECT_EQ(bus->second.inputs, sources);
    EXPECT_EQ(bus->second.uri, names->second);
    // The expected feeds follow the table's order, leaving out speakers whose sortie is 0. A
    // speaker with sortie 3 must be fed by system:playback_3, and by nothing else on that bus
    // output.
    std::vector<std::string> speakers;
    for (const nSpeaker& s : layout.table)
        if (s.sortie != 0) speakers.push_back("system:playback_" + std::to_string(s.sortie));
    EXPECT_EQ(bus->second.outputs, static_cast<int>(speakers.size()));
    EXPECT_EQ(bus->second.feeds, speakers);

    // The input values are read after the exit, when the script has printed its last ones. They
    // must equal the last three fields of the scene's lines: track 1's "0.2,-0.3,0.4" becomes
    // input 1's X, Y, Z.
    ASSERT_TRUE(daw.waitExit(60s));
    EXPECT_EQ(inputParams(daw, 1), (std::array<float, 3>{0.2f, -0.3f, 0.4f}));
    EXPECT_EQ(inputParams(daw, 2), (std::array<float, 3>{0, 0, 0})) << "no object on track 2";
    EXPECT_EQ(inputParams(daw, 3), (std::array<float, 3>{0.5f, 0, 0.5f}));

    // Built from the same text, the renderer is not built again.
    const auto again = home.session({"--renderer", "concert", layout.name, dir + "2"});
    EXPECT_FALSE(contains(again->out(), "Construction")) << again->err();
    // The per-track layout's update cannot turn the bus into tracks.
    Program update(home.installation().install() + "/orvilo-session",
                   {"--update", "concert", layout.name}, "", home.env());
    EXPECT_EQ(update.waitExit(60s), 1);
    EXPECT_NE(update.err().find("a un bus de rendu"), std::string::npos) << update.err();

    // Back to a plug-in per track: the console's bus line goes with no hand edit.
    std::string why;
    const auto single = sharedPlugin(layout.name, layout.table, why);
    ASSERT_TRUE(single) << why;
    home.install(*single);
    const auto tracks = home.session({"concert", layout.name, dir + "3"});
    EXPECT_TRUE(contains(tracks->out(), "ligne rendu= retirée")) << joined(tracks->out());
    // The file held the rendu line alone, so taking that line out leaves no text at all.
    EXPECT_EQ(home.userPreferences(), "");
}

TEST(RendererSession, TheConsolesMovesReachTheBusInputOfTheirTrack) {
    Desktop screen;
    ASSERT_TRUE(screen.ok());
    std::string why;
    const auto renderer = sharedRenderer(layout.name, layout.table, sources, why);
    ASSERT_TRUE(renderer) << why;
    RendererHome home;
    // Installed together with its text, so that the session command below finds it up to date and
    // has nothing to build.
    home.install(*renderer, sources);
    // A new user: the shipped preferences only, and nothing edited by hand.
    home.shipPreferences();
    Installation& inst = home.installation();
    // The console starts before the session is made, because the test is also about a running
    // console picking up the new preference.
    Program console(inst.install() + "/orvilo", {inst.install(), inst.home()}, "", home.env());
    ASSERT_TRUE(console.waitLine(" objetCreate 1")) << console.err();
    const auto made = home.session({"--renderer", "concert", layout.name});
    EXPECT_FALSE(contains(made->out(), "Construction")) << "built from the same text";
    // The user's file is the shipped settings followed by the bus line, rendu=4 for 3 sources.
    EXPECT_EQ(home.userPreferences(), "DAW=0\ndestination=127.0.0.1\nportD=3819\ntrack=0\nrendu=" +
                                          std::to_string(sources + 1) + "\n");
    // The console running meanwhile takes it.
    ASSERT_TRUE(
        console.waitLine("read préférences: " + home.home() + "/.config/orvilo/preferences.spc"))
        << console.err();

    const std::string dir = home.home() + "/orvilo/sessions/concert";
    Program daw("/usr/bin/stdbuf",
                {"-oL", "ardour7-lua", script + "renderer_session.lua", dir, "concert", "150"}, "",
                home.env());
    ASSERT_TRUE(daw.waitLine("ready", 60s)) << daw.err();

    const auto main = screen.findWindow("Vue de dessus", console.pid());
    ASSERT_TRUE(main);
    screen.move(*main, 0, 0);
    // The marker's coordinates below hold for a window of this size, so the pointer waits until
    // the console reports it.
    ASSERT_TRUE(console.waitLine(" e.size.width: 810 e.size.height: 846"));
    ASSERT_TRUE(objectOnTrack(screen, console, *main, 2));
    constexpr int topX = 200, topY = 230; // the object's top marker
    screen.press(*main, topX, topY);
    // Ten steps of 10 pixels, from x 210 to x 300, with a short pause after each: a drag made of
    // several moves and not one jump.
    for (int x = topX + 10; x <= topX + 100; x += 10) {
        screen.pointer(*main, x, topY);
        std::this_thread::sleep_for(30ms);
    }
    screen.release();
    screen.key(*main, "KP_2"); // x + 0.1
    // Waits until the console has handled the key, so that the values read next include its
    // effect.
    ASSERT_TRUE(console.waitLine(" dtrack 2 in 2 x 0.1 y 0 z 0.5")) << console.err();
    const auto sent = consoleSent(console, 2);
    ASSERT_TRUE(sent);
    // The values reach the bus some time after the console sends them, so the test polls for up to
    // 20 seconds. The tolerance of 0.001 absorbs the rounding of numbers that pass through printed
    // text.
    const bool followed = waitFor(
        [&] {
            const auto held = inputParams(daw, 2);
            return held && std::abs((*held)[0] - (*sent)[0]) < 1e-3 &&
                   std::abs((*held)[1] - (*sent)[1]) < 1e-3 &&
                   std::abs((*held)[2] - (*sent)[2]) < 1e-3;
        },
        20s);
    // Read once more so that a failure shows what the input really holds.
    const auto held = inputParams(daw, 2);
    EXPECT_TRUE(followed) << "the bus's input 2 holds "
                          << (held ? std::to_string((*held)[0]) + " " + std::to_string((*held)[1]) +
                                         " " + std::to_string((*held)[2])
                                   : std::string("nothing"));
    // The other inputs were not touched: where the scene put them.
    EXPECT_EQ(inputParams(daw, 1), (std::array<float, 3>{0.2f, -0.3f, 0.4f}));
    EXPECT_EQ(inputParams(daw, 3), (std::array<float, 3>{0.5f, 0, 0.5f}));
}

// The same positions in both layouts, the same sine into every object, in
// one DAW run: the per-track session as the command makes it, and beside it
// the renderer on a bus set where each track's plug-in is.
TEST(RendererSession, SendsTheSpeakersWhatThePerTrackSessionSendsWithin0_1dB) {
    std::string why;
    const auto single = sharedPlugin(layout.name, layout.table, why);
    ASSERT_TRUE(single) << why;
    const auto renderer = sharedRenderer(layout.name, layout.table, sources, why);
    ASSERT_TRUE(renderer) << why;
    RendererHome home;
    home.install(*single);
    home.install(*renderer, sources);
    // Replaces the scene the constructor wrote, which had no object on track 2: here all three
    // tracks need one, or the comparison would leave an input out.
    std::ofstream(home.home() + "/orvilo/concert.obj")
        << "1,0,0.2,-0.3,0.4,\n2,1,-0.6,0.1,-0.2,\n3,2,0.5,0,0.5,\n";
    home.session({"concert", layout.name});

    const std::string dir = home.home() + "/orvilo/sessions/concert";
    const int speakers = static_cast<int>(std::count_if(
        layout.table.begin(), layout.table.end(), [](const nSpeaker& s) { return s.sortie != 0; }));
    // Two runs on the same folder, and their order matters: the second measures what the first has
    // wired and left there.
    for (const char* step : {"wire", "measure"}) {
        Program daw("/usr/bin/stdbuf",
                    {"-oL", "ardour7-lua", script + "speaker_levels.lua", dir, "concert",
                     std::to_string(speakers), step, renderer->uri},
                    "", home.env());
        ASSERT_EQ(daw.waitExit(90s), 0) << joined(daw.out());
        if (std::string(step) == "wire") {
            ASSERT_TRUE(contains(daw.out(), "wired")) << daw.err();
            continue;
        }
        std::map<std::string, std::vector<double>> levels;
        for (const std::string& line : daw.out()) {
            const auto f = splitFields(line, '|');
            // The lines' order gives the speaker number, as the third field is not read: the
            // script has to print speakers in the same order for both groups.
            if (f.size() == 4 && f[0] == "level") levels[f[1]].push_back(std::stod(f[3]));
        }
        // A group that never came turns into an empty list here, and the size checks below report
        // it before anything is indexed.
        const auto& tracks = levels["Pistes"];
        const auto& bus = levels["Bus"];
        ASSERT_EQ(tracks.size(), std::size_t(speakers)) << daw.err();
        ASSERT_EQ(bus.size(), tracks.size());
        for (std::size_t k = 0; k < tracks.size(); ++k)
            std::cout << "speaker " << k + 1 << ": tracks " << tracks[k] << " dB, bus " << bus[k]
                      << " dB\n";
        for (std::size_t k = 0; k < tracks.size(); ++k) {
            // Two silent layouts would agree perfectly, so each speaker must also sound, and
            // further down the levels must spread by more than 3 dB.
            EXPECT_GT(tracks[k], -100) << "speaker " << k + 1 << " sounds";
            EXPECT_NEAR(bus[k], tracks[k], 0.1) << "speaker " << k + 1;
        }
        EXPECT_GT(*std::max_element(tracks.begin(), tracks.end()) -
                      *std::min_element(tracks.begin(), tracks.end()),
                  3)
            << "the positions shape the levels";
    }
}

} // namespace

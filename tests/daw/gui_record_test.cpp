// Recording with the DAW as users run it: its own GUI rolls from the
// console's transport keys, an object dragged in the console's top view is
// written into the track's Latch lanes as a continuous curve, and played
// again the console follows the movement and the plug-in takes the drawn
// position.

#include "tests/daw/daw_gui.h"
#include "tests/daw/daw_traces.h"
#include "tests/daw/session_home.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int topX = 200, topCentreY = 229; // (0, 0)'s marker centre in the top view
constexpr int dragPixels = 120;             // downward: x from 0 to 0.6
constexpr int dragSteps = 24;
constexpr auto dragStep = 100ms;
constexpr const char* track = "Piste 1";
// Down in the top view is towards the axes layout's speaker drawn at the
// plan's bottom, the listener's right (tests/daw/axes_test.cpp).
constexpr std::size_t drawnSpeaker = 2;

// The parameter number of a plug-in's Controllable, or -1.
long parameterOf(pugi::xml_node controllable) {
    const std::string text = controllable.attribute("parameter").value();
    return text.empty() || text.find_first_not_of("0123456789") != std::string::npos
               ? -1
               : std::stol(text);
}

// The values of the X lane (the plug-in's lowest numbered parameter) in
// time order, from the saved session file.
std::vector<double> xLane(const std::string& file, const std::string& uri) {
    pugi::xml_document doc;
    std::vector<double> values;
    if (!doc.load_file(file.c_str())) return values;
    const pugi::xml_node processor =
        doc.child("Session")
            .child("Routes")
            .find_child_by_attribute("Route", "name", track)
            .find_child_by_attribute("Processor", "unique-id", uri.c_str());
    long x = -1;
    for (const pugi::xml_node c : processor.children("Controllable"))
        if (const long p = parameterOf(c); p >= 0 && (x < 0 || p < x)) x = p;
    const pugi::xml_node lane =
        processor.child("Automation")
            .find_child_by_attribute("AutomationList", "automation-id",
                                     ("parameter-" + std::to_string(x)).c_str());
    std::istringstream events(lane.child("events").text().get());
    std::string when;
    for (double v; events >> when >> v;)
        values.push_back(v);
    return values;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The backend the DAW last ran, as its configuration keeps it once it has quit.
std::string activeBackend(const std::string& home) {
    pugi::xml_document doc;
    doc.load_file((home + "/.config/ardour7/config").c_str());
    return doc.child("Ardour")
        .child("Extra")
        .child("AudioMIDISetup")
        .child("EngineStates")
        .find_child_by_attribute("State", "active", "1")
        .attribute("backend")
        .value();
}

struct Followed {
    std::chrono::steady_clock::time_point seen;
    float x, y, z;
};

// The console's " suivi piste 1 x X y Y z Z" lines from the `from`th on,
// stamped as they are read.
void readFollowed(Program& console, std::size_t& from, std::vector<Followed>& into) {
    const std::string start = " suivi piste 1 ";
    const auto& lines = console.out();
    for (; from < lines.size(); ++from) {
        if (lines[from].rfind(start, 0) != 0) continue;
        std::istringstream in(lines[from].substr(start.size()));
        std::string word;
        Followed f{std::chrono::steady_clock::now(), 0, 0, 0};
        while (in >> word)
            if (word == "x")
                in >> f.x;
            else if (word == "y")
                in >> f.y;
            else if (word == "z")
                in >> f.z;
        into.push_back(f);
    }
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

TEST(DawGui, ADragRecordedWhileTheGuiRollsIsPlayedBackAsDrawn) {
    if (!DawGui::installed())
        GTEST_SKIP() << DawGui::binary << " is not installed (package ardour)";
    const auto begun = std::chrono::steady_clock::now();
    const DawLock lock;
    const auto locked = std::chrono::steady_clock::now();
    Desktop screen;
    ASSERT_TRUE(screen.ok());
    SessionHome user(axesLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    Installation& inst = user.installation();
    const std::string home = user.home();
    inst.writePreferences("DAW=0\ndestination=127.0.0.1\nportD=3819\ntrack=0\n");
    user.scene("concert", "1,0,0,0,0,\n");
    DawGui::prepare(home);
    std::vector<std::string> env = user.env();
    env.push_back("XDG_CONFIG_HOME=" + home + "/.config");
    Program make(user.command(), {"--latch", "concert", axesLayout.name}, "", env);
    ASSERT_EQ(make.waitExit(120s), 0) << make.err();
    const std::string file = user.sessions() + "/concert/concert.ardour";
    const std::string uri = user.plugin()->uri;
    // A second session, which the window will open from its own dialog.
    Program other(user.command(), {"concert", axesLayout.name, user.sessions() + "/autre"}, "",
                  env);
    ASSERT_EQ(other.waitExit(120s), 0) << other.err();
    EXPECT_FALSE(fs::exists(user.sessions() + "/autre/instant.xml"))
        << "the command's own run left its mark of an opening";
    const auto made = std::chrono::steady_clock::now();

    DawGui daw(screen, home, file);
    ASSERT_TRUE(daw.open()) << daw.why();
    const auto opened = std::chrono::steady_clock::now();

    // Its window holds the session: the command changes nothing and says so.
    const std::string before = readFile(file);
    Program update(user.command(), {"--update", "concert", axesLayout.name}, "", env);
    ASSERT_EQ(update.waitExit(30s), 1) << update.err();
    EXPECT_NE(update.err().find("est ouverte dans le DAW"), std::string::npos) << update.err();
    EXPECT_EQ(readFile(file), before);
    // Opened from the window's dialog, a session is named nowhere: the DAW
    // writes its instant.xml, after the window started.
    std::ofstream(user.sessions() + "/autre/instant.xml") << "<instant/>\n";
    Program fromDialog(user.command(),
                       {"--update", "concert", axesLayout.name, user.sessions() + "/autre"}, "",
                       env);
    ASSERT_EQ(fromDialog.waitExit(30s), 1) << fromDialog.err();
    EXPECT_NE(fromDialog.err().find("est ouverte dans le DAW"), std::string::npos)
        << fromDialog.err();

    Program console(inst.install() + "/orvilo", {inst.install(), home});
    const auto main = consoleFollowingOnTrack(screen, console, 1);
    ASSERT_TRUE(main) << console.err();

    // The console's transport keys, each sent as its OSC message.
    const auto transport = [&](const char* key, const std::string& path) {
        screen.key(*main, key);
        return console.waitLine(" transport " + path);
    };

    // First pass: the DAW rolls, the object is drawn downward, the DAW stops.
    ASSERT_TRUE(transport("space", "/transport_play"));
    std::this_thread::sleep_for(1s);
    screen.press(*main, topX, topCentreY);
    const auto drawn = std::chrono::steady_clock::now();
    for (int i = 1; i <= dragSteps; ++i) {
        screen.pointer(*main, topX, topCentreY + dragPixels * i / dragSteps);
        std::this_thread::sleep_for(dragStep);
    }
    const double drawSeconds = seconds(std::chrono::steady_clock::now() - drawn);
    std::this_thread::sleep_for(300ms);
    screen.release();
    const auto sent = consoleSent(console, 1);
    ASSERT_TRUE(sent);
    ASSERT_GT((*sent)[0], 0.5f) << "the drag did not reach x 0.5";
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(transport("s", "/transport_stop"));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(transport("Home", "/goto_start"));
    std::this_thread::sleep_for(1s);

    // Second pass: the lanes play what was drawn, the console follows.
    std::size_t from = console.out().size();
    std::vector<Followed> followed;
    ASSERT_TRUE(transport("space", "/transport_play"));
    const auto played = std::chrono::steady_clock::now();
    // The drag began a second after the roll; some more for its end to play.
    const auto playFor = std::chrono::duration<double>(drawSeconds + 3);
    while (std::chrono::steady_clock::now() - played < playFor) {
        readFollowed(console, from, followed);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(transport("s", "/transport_stop"));

    ASSERT_FALSE(followed.empty()) << "the console followed nothing on playback";
    std::vector<float> xs;
    for (const Followed& f : followed)
        xs.push_back(f.x);
    EXPECT_LT(xs.front(), 0.1f) << "playback did not start where the drag did";
    EXPECT_NEAR(xs.back(), (*sent)[0], 0.02f) << "playback did not end where the drag did";
    // A movement, not a jump: values on the way, rising, over about the drag's time.
    const auto rising =
        std::adjacent_find(xs.begin(), xs.end(), [](float a, float b) { return b < a - 0.001f; });
    EXPECT_EQ(rising, xs.end()) << "x went back at " << (rising - xs.begin());
    const auto firstMoved = std::find_if(followed.begin(), followed.end(),
                                         [](const Followed& f) { return f.x > 0.05f; });
    const auto lastRising = std::find_if(followed.begin(), followed.end(), [&](const Followed& f) {
        return f.x > (*sent)[0] - 0.05f;
    });
    ASSERT_NE(firstMoved, followed.end());
    ASSERT_NE(lastRising, followed.end());
    const double replaySeconds = seconds(lastRising->seen - firstMoved->seen);
    EXPECT_GT(std::count_if(xs.begin(), xs.end(), [](float x) { return x > 0.1f && x < 0.5f; }), 5);
    EXPECT_GT(replaySeconds, drawSeconds * 0.5) << "drawn in " << drawSeconds << " s";
    EXPECT_LT(replaySeconds, drawSeconds * 1.5) << "drawn in " << drawSeconds << " s";

    // The plug-in plays the drawn position: loudest on the speaker drawn towards.
    const Followed& at = followed.back();
    std::string why;
    const auto dB = renderLevels(*user.plugin(), at.x, at.y, at.z, why);
    ASSERT_TRUE(dB) << why;
    const auto loudest =
        static_cast<std::size_t>(std::max_element(dB->begin(), dB->end()) - dB->begin());
    EXPECT_EQ(loudest, drawnSpeaker) << "played x " << at.x << " y " << at.y << " z " << at.z;

    // The lane holds a continuous curve: many points, rising, no spikes back.
    ASSERT_TRUE(daw.quit(DawGui::Changes::save)) << daw.why();
    for (const std::string& m : daw.met())
        std::cout << "met " << m << std::endl;
    const auto lane = xLane(file, uri);
    EXPECT_TRUE(std::is_sorted(lane.begin(), lane.end())) << "a spike in the X lane";
    EXPECT_GT(std::count_if(lane.begin(), lane.end(), [](double x) { return x > 0.1 && x < 0.5; }),
              2)
        << lane.size() << " points";
    EXPECT_EQ(activeBackend(home), "None (Dummy)");
    std::cout << "seconds: lock " << seconds(locked - begun) << ", session "
              << seconds(made - locked) << ", DAW open " << seconds(opened - made) << ", all "
              << seconds(std::chrono::steady_clock::now() - locked) << "; drawn in " << drawSeconds
              << ", played in " << replaySeconds << "; " << followed.size() << " followed, "
              << lane.size() << " lane points" << std::endl;
}

} // namespace

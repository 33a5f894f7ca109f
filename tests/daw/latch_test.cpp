// The tracks' position lanes as orvilo-session leaves them, played by the real
// DAW headless while OSC sets the plug-ins' X as the console does: a set while
// stopped stays in a session made without --latch; with --latch, a set while
// rolling is recorded and played back, and an untouched track plays its lane.

#include "tests/daw/daw_traces.h"
#include "tests/daw/session_home.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <lo/lo.h>
#include <map>
#include <thread>

namespace fs = std::filesystem;

namespace {

const TestLayout duoLayout{"duo", {{1, 1, 0.5f, -0.5f, 0.25f}, {2, 2, -0.5f, 0.5f, 0.25f}}};
const std::string scripts = ORVILO_SOURCE_DIR "/tests/daw/";
constexpr int latchMode = 8, offMode = 0; // ARDOUR.AutoState

struct Lane {
    int mode, points;
    std::string first;
};

// A session made for a scene and played by tests/daw/latch_lanes.lua, which
// the test drives by commands; the plug-ins' X set over OSC as the console sets it.
class PlayedSession {
  public:
    PlayedSession(SessionHome& user, const std::string& dir, const std::string& name, int port)
        : control_(controlDir(user, name)), port_(std::to_string(port)),
          daw_("/usr/bin/stdbuf",
               {"-oL", "ardour7-lua", scripts + "latch_lanes.lua", dir, name, control_}, "",
               user.env()) {}
    ~PlayedSession() {
        command("end");
        daw_.waitExit(30s);
    }

    bool ready() { return daw_.waitLine("ready", 60s); }
    std::string err() { return daw_.err(); }
    // A transport command, done once this returns true.
    bool command(const std::string& what) {
        const std::string n = std::to_string(++commands_);
        std::ofstream(control_ + "/next") << what;
        fs::rename(control_ + "/next", control_ + "/" + n);
        return what == "end" || daw_.waitLine("did " + n + " " + what, 20s);
    }
    void setX(int track, float x) {
        lo_address to = lo_address_new("127.0.0.1", port_.c_str());
        lo_send(to, "/strip/plugin/parameter", "iiif", track, 1, 1, x);
        lo_address_free(to);
    }
    // The lanes printed last, by "TRACK/K".
    std::map<std::string, Lane> lanes() {
        std::map<std::string, Lane> out;
        for (const std::string& line : daw_.out()) {
            const auto f = splitFields(line, '|');
            if (f.size() >= 5 && f[0] == "lane")
                out[f[1] + "/" + f[2]] = {std::stoi(f[3]), std::stoi(f[4]),
                                          f.size() > 5 ? f[5] : ""};
        }
        return out;
    }
    // Every X a track's plug-in held, in order, from the `from`th line on.
    std::vector<float> xs(const std::string& track, std::size_t from = 0) {
        std::vector<float> out;
        const auto& lines = daw_.out();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const auto f = splitFields(lines[i], '|');
            if (f.size() == 3 && f[0] == "x" && f[1] == track) out.push_back(std::stof(f[2]));
        }
        return out;
    }
    // The X a track's plug-in holds now, NaN before any.
    float x(const std::string& track) {
        const auto all = xs(track);
        return all.empty() ? std::nanf("") : all.back();
    }
    std::size_t lines() { return daw_.out().size(); }
    // What the DAW printed from the `from`th line on, for a failure's message.
    std::string printed(std::size_t from = 0) {
        std::string text;
        const auto& lines = daw_.out();
        for (std::size_t i = from; i < lines.size(); ++i)
            text += lines[i] + "\n";
        return text + daw_.err();
    }

  private:
    std::string control_, port_;
    int commands_ = 0;
    Program daw_;

    static std::string controlDir(SessionHome& user, const std::string& name) {
        const std::string dir = user.installation().root() + "/control-" + name;
        fs::create_directories(dir);
        return dir;
    }
};

// A home whose console sends to `port`, with a session made for a scene of
// two objects by orvilo-session with these options.
std::string makeSession(SessionHome& user, int port, const std::vector<std::string>& options,
                        std::string& why) {
    user.dawConfigFromGui();
    user.installation().writePreferences(
        "DAW=0\ndestination=127.0.0.1\nportD=" + std::to_string(port) + "\ntrack=0\n");
    user.scene("live", "1,0,0.1,0.2,0.3,\n2,0,0.4,0.5,0.6,\n");
    std::vector<std::string> args = options;
    args.insert(args.end(), {"live", user.layout()});
    Program make(user.command(), args, "", user.env());
    if (make.waitExit(120s) != 0) why = make.err();
    return user.sessions() + "/live";
}

TEST(DawLanes, WithoutLatchASetWhileStoppedStays) {
    SessionHome user(duoLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    const int port = freePort();
    std::string why;
    const std::string dir = makeSession(user, port, {}, why);
    ASSERT_TRUE(why.empty()) << why;
    PlayedSession daw(user, dir, "live", port);
    ASSERT_TRUE(daw.ready()) << daw.err();
    EXPECT_EQ(daw.lanes()["Piste 1/0"].mode, offMode);
    daw.setX(1, 0.7f);
    ASSERT_TRUE(waitFor([&] { return daw.x("Piste 1") == 0.7f; }, 10s));
    std::this_thread::sleep_for(1s); // many process cycles
    EXPECT_EQ(daw.x("Piste 1"), 0.7f);
}

TEST(DawLanes, InLatchAPassRecordedWhileRollingPlaysBackAndUntouchedTracksPlayTheirLanes) {
    SessionHome user(duoLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    const int port = freePort();
    std::string why;
    const std::string dir = makeSession(user, port, {"--latch"}, why);
    ASSERT_TRUE(why.empty()) << why;
    PlayedSession daw(user, dir, "live", port);
    ASSERT_TRUE(daw.ready()) << daw.err();
    // Each lane starts where the scene puts its track's object.
    const std::map<std::string, std::string> scene{
        {"Piste 1/0", "0.1000"}, {"Piste 1/1", "0.2000"}, {"Piste 1/2", "0.3000"},
        {"Piste 2/0", "0.4000"}, {"Piste 2/1", "0.5000"}, {"Piste 2/2", "0.6000"}};
    auto lanes = daw.lanes();
    for (const auto& [lane, value] : scene) {
        EXPECT_EQ(lanes[lane].mode, latchMode) << lane;
        EXPECT_EQ(lanes[lane].points, 1) << lane;
        EXPECT_EQ(lanes[lane].first, value) << lane;
    }
    EXPECT_EQ(daw.x("Piste 2"), 0.4f);
    // The DAW plays a Latch lane while stopped too: a set then is undone.
    daw.setX(2, -0.7f);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(daw.x("Piste 2"), 0.4f);

    ASSERT_TRUE(daw.command("roll"));
    std::this_thread::sleep_for(1s);
    for (const float x : {0.8f, 0.85f, 0.9f}) {
        daw.setX(1, x);
        std::this_thread::sleep_for(300ms);
    }
    ASSERT_TRUE(daw.command("stop"));
    ASSERT_TRUE(daw.command("lanes"));
    lanes = daw.lanes();
    EXPECT_GE(lanes["Piste 1/0"].points, 3) << "the pass recorded";
    EXPECT_EQ(lanes["Piste 1/1"].points, 1) << "Y not moved";
    EXPECT_EQ(lanes["Piste 2/0"].points, 1) << "not moved";
    EXPECT_EQ(daw.x("Piste 1"), 0.9f) << "held after the stop";

    // Played back from the start: the scene's place, then the recorded pass.
    ASSERT_TRUE(daw.command("start"));
    const std::size_t replay = daw.lines();
    ASSERT_TRUE(daw.command("roll"));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto xs = daw.xs("Piste 1", replay);
            return !xs.empty() && xs.back() == 0.9f;
        },
        15s))
        << daw.printed();
    ASSERT_TRUE(daw.command("stop"));
    const auto played = daw.xs("Piste 1", replay);
    ASSERT_FALSE(played.empty());
    // From near where the lane starts (the printing samples it) up.
    const auto lowest = std::min_element(played.begin(), played.end());
    EXPECT_LT(*lowest, 0.2f) << daw.printed(replay); // the lane starts at 0.1
    EXPECT_TRUE(std::is_sorted(lowest, played.end())) << daw.printed(replay);
    EXPECT_TRUE(daw.xs("Piste 2", replay).empty()) << "track 2 kept its place";
    EXPECT_EQ(daw.x("Piste 2"), 0.4f);
}

TEST(DawLanes, UpdateWithLatchBringsAnOlderSessionsLanesToLatchAndLaterUpdatesKeepItSo) {
    SessionHome user(duoLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    const int port = freePort();
    std::string why;
    const std::string dir = makeSession(user, port, {}, why);
    ASSERT_TRUE(why.empty()) << why;
    Program edit("/usr/bin/ardour7-lua", {scripts + "user_edits.lua", dir, "live"}, "", user.env());
    ASSERT_TRUE(edit.waitLine("edited", 120s)) << edit.err();
    ASSERT_TRUE(edit.waitExit(60s));
    Program update(user.command(), {"--update", "--latch", "live", user.layout()}, "", user.env());
    ASSERT_EQ(update.waitExit(120s), 0) << update.err();
    // A third track, added by an update that does not say --latch.
    user.scene("live", "1,0,0.1,0.2,0.3,\n2,0,0.4,0.5,0.6,\n3,0,-0.1,-0.2,-0.3,\n");
    Program again(user.command(), {"--update", "live", user.layout()}, "", user.env());
    ASSERT_EQ(again.waitExit(120s), 0) << again.err();

    PlayedSession daw(user, dir, "live", port);
    ASSERT_TRUE(daw.ready()) << daw.err();
    auto lanes = daw.lanes();
    ASSERT_EQ(lanes.size(), 9u);
    for (const auto& [lane, state] : lanes)
        EXPECT_EQ(state.mode, latchMode) << lane;
    EXPECT_EQ(lanes["Piste 1/0"].first, "0.2500") << "the user's setting";
    EXPECT_EQ(lanes["Piste 1/1"].points, 3) << "the user's points";
    EXPECT_EQ(lanes["Piste 1/1"].first, "-0.5000");
    EXPECT_EQ(lanes["Piste 2/2"].first, "0.6000");
    EXPECT_EQ(lanes["Piste 3/0"].first, "-0.1000") << "where the scene puts it";
    EXPECT_EQ(daw.x("Piste 1"), 0.25f);
}

} // namespace

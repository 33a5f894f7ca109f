// A session brought up to date with its scene by orvilo-session --update,
// after the user has worked in it; read back by the real DAW.

#include "tests/daw/session_home.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Both layouts bear the name "solo", so the one built later takes the place of the earlier one
// while the command line stays the same. They differ in the second speaker.
const TestLayout soloLayout{"solo", {{1, 1, 0.5f, -0.5f, 0.25f}}};
const TestLayout duoLayout{"solo", {{1, 1, 0.5f, -0.5f, 0.25f}, {2, 2, -0.5f, 0.5f, 0.25f}}};
const std::string scripts = ORVILO_SOURCE_DIR "/tests/daw/";

struct TrackState {
    std::string name;
    int order;
    std::string x, y, z;
    int points, mode, connected;
};

// The tracks as the DAW loads them, in the DAW's order.
std::vector<TrackState> tracksOf(const SessionHome& user, const std::string& dir,
                                 const std::string& name, std::string& why) {
    Program daw("/usr/bin/ardour7-lua", {scripts + "session_state.lua", dir, name}, "", user.env());
    std::vector<TrackState> tracks;
    // On a timeout the list is empty and `why` holds the DAW's error output, which the caller
    // prints when its count of tracks fails.
    if (!daw.waitLine("done", 120s)) {
        why = daw.err();
        return tracks;
    }
    for (const std::string& line : daw.out()) {
        std::istringstream in(line);
        std::vector<std::string> f;
        for (std::string field; std::getline(in, field, '|');)
            f.push_back(field);
        // The tag and the eight members of TrackState make nine fields. getline yields nothing
        // after a final '|', so a line with an empty last field counts eight and is skipped.
        if (f.size() != 9 || f[0] != "state") continue;
        tracks.push_back({f[1], std::stoi(f[2]), f[3], f[4], f[5], std::stoi(f[6]), std::stoi(f[7]),
                          std::stoi(f[8])});
    }
    std::sort(tracks.begin(), tracks.end(),
              [](const TrackState& a, const TrackState& b) { return a.order < b.order; });
    return tracks;
}

// The session is made for two speakers and track 1, changed by a script that plays the user, then
// updated for one speaker and tracks up to 3. The x of track 1 tells where it came from: 0.5 is
// the first scene, -0.75 the second, 0.25 the user.
TEST(SessionUpdate, AddsTheNewTracksRewiresAllAndKeepsTheUsersSettingsAndAutomation) {
    SessionHome user(duoLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    user.dawConfigFromGui();
    user.scene("live", "1,0,0.5,0,0,\n");
    Program make(user.command(), {"live", "solo"}, "", user.env());
    ASSERT_EQ(make.waitExit(120s), 0) << make.err();
    const std::string dir = user.sessions() + "/live";
    Program edit("/usr/bin/ardour7-lua", {scripts + "user_edits.lua", dir, "live"}, "", user.env());
    ASSERT_TRUE(edit.waitLine("edited", 120s)) << edit.err();
    // The DAW has to let go of the session before its files are updated from outside.
    ASSERT_TRUE(edit.waitExit(60s));

    // The scene now has an object on a new track, and one moved on the old;
    // the layout has lost a speaker, its plug-in built again.
    user.scene("live", "1,0,-0.75,0,0,\n3,0,0,0.5,-0.25,\n");
    ASSERT_TRUE(user.saveAndBuild(soloLayout)) << user.why();
    Program again(user.command(), {"live", "solo"}, "", user.env());
    // Without --update an existing session is refused; the user's values read back at the end show
    // that this attempt left them alone too.
    ASSERT_EQ(again.waitExit(30s), 1);
    EXPECT_NE(again.err().find("la session existe déjà : " + dir +
                               " ; relancez avec --update pour y ajouter les pistes manquantes"),
              std::string::npos)
        << again.err();

    Program update(user.command(), {"--update", "live", "solo"}, "", user.env());
    ASSERT_EQ(update.waitExit(120s), 0) << update.err();
    EXPECT_TRUE(update.waitLine("Session prête : " + dir + "/live.ardour", 1s));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(user.sessions()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"live"}) << "the work folder is gone";

    std::string why;
    const auto tracks = tracksOf(user, dir, "live", why);
    // The highest track in the scene is 3, so track 2 exists with no object on it. The indexes
    // below rely on this count.
    ASSERT_EQ(tracks.size(), 3u) << why;
    EXPECT_EQ(tracks[0].name, "Piste 1");
    EXPECT_EQ(tracks[0].x, "0.2500") << "the user's setting, not the scene's";
    EXPECT_EQ(tracks[0].points, 3);
    EXPECT_EQ(tracks[0].mode, 4) << "Play";
    EXPECT_EQ(tracks[1].name, "Piste 2");
    EXPECT_EQ(tracks[2].name, "Piste 3");
    EXPECT_EQ(std::vector<std::string>({tracks[2].x, tracks[2].y, tracks[2].z}),
              (std::vector<std::string>{"0.0000", "0.5000", "-0.2500"}))
        << "where the scene puts it";
    // Piste 1 was made for two speakers and is checked as well, so the old track has to be rewired
    // to the new layout.
    for (const TrackState& t : tracks)
        EXPECT_EQ(t.connected, 1) << t.name << ": one output per speaker, each wired";
}

TEST(SessionUpdate, NeedsASessionToUpdate) {
    SessionHome user(soloLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    user.scene("live", "1,0,0.5,0,0,\n");
    Program update(user.command(), {"--update", "live", "solo"}, "", user.env());
    // The scene and the plug-in are in place, so the error has to be about the session itself.
    ASSERT_EQ(update.waitExit(30s), 1);
    EXPECT_NE(update.err().find("introuvable ; lancez orvilo-session sans --update pour la créer"),
              std::string::npos)
        << update.err();
}

} // namespace

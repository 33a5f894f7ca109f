// orvilo-session against a DAW that dies: the real headless tool behind a
// wrapper that kills itself with the signal it dies of now and then.

#include "tests/daw/daw_gui.h"
#include "tests/daw/session_home.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace fs = std::filesystem;

namespace {

const TestLayout soloLayout{"solo", {{1, 1, 0.5f, -0.5f, 0.25f}}};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> namesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

struct Crash {
    const char* name;
    const char* when; // the wrapper's shell case pattern over "RUN_NUMBER"
    bool made;        // the session is made in the end
};

void PrintTo(const Crash& c, std::ostream* os) {
    *os << c.name;
}

// ardour7-lua first on PATH, dying by signal 11 on the runs the pattern names,
// before or after the real tool has run.
void writeCrashingDaw(const std::string& bin, const Crash& crash) {
    fs::create_directories(bin);
    const std::string path = bin + "/ardour7-lua";
    std::ofstream(path) << "#!/bin/sh\n"
                           "runs=$(cat \"$0.runs\" 2>/dev/null || echo 0)\n"
                           "runs=$((runs + 1))\n"
                           "echo $runs >\"$0.runs\"\n"
                           "case $runs in\n"
                        << crash.when
                        << "\nesac\n"
                           "exec /usr/bin/ardour7-lua \"$@\"\n";
    fs::permissions(path, fs::perms::owner_all);
}

class DawCrash : public ::testing::TestWithParam<Crash> {};

TEST_P(DawCrash, IsRetriedAndLeavesAWholeSessionOrNothing) {
    SessionHome user(soloLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    user.scene("duo", "1,0,0.5,0,0,\n2,0,0,0.5,0,\n");
    fs::create_directories(user.sessions() + "/autre");
    // Left by runs killed midway: an old one, and one that may still be at work.
    fs::create_directories(user.sessions() + "/.duo.orvilo-Ab12Cd");
    fs::last_write_time(user.sessions() + "/.duo.orvilo-Ab12Cd",
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    fs::create_directories(user.sessions() + "/.duo.orvilo-Ef34Gh");
    const std::string bin = user.installation().root() + "/bin";
    writeCrashingDaw(bin, GetParam());

    Program make(user.command(), {"duo", "solo"}, "", user.env(bin));
    const auto status = make.waitExit(120s);
    ASSERT_TRUE(status);
    const std::string err = make.err();
    EXPECT_NE(err.find("Le DAW s'est arrêté brutalement (signal 11) : nouvel essai (2 sur 3)"),
              std::string::npos)
        << err;
    const std::string file = user.sessions() + "/duo/duo.ardour";
    if (GetParam().made) {
        EXPECT_EQ(*status, 0) << err;
        EXPECT_EQ(namesIn(user.sessions()),
                  (std::set<std::string>{"autre", "duo", ".duo.orvilo-Ef34Gh"}));
        const std::string xml = readFile(file);
        EXPECT_NE(xml.find(R"x(<Connection other="system:playback_1")x"), std::string::npos);
        EXPECT_NE(xml.find(R"x(name="Piste 2")x"), std::string::npos);
        EXPECT_NE(xml.find("</Session>"), std::string::npos);
    } else {
        EXPECT_EQ(*status, 1);
        EXPECT_NE(err.find("s'est arrêté brutalement (signal 11) à chacun des 3 essais ; rien n'a "
                           "été écrit. Relancez orvilo-session"),
                  std::string::npos)
            << err;
        EXPECT_EQ(readFile(bin + "/ardour7-lua.runs"), "3\n");
        EXPECT_EQ(namesIn(user.sessions()), (std::set<std::string>{"autre", ".duo.orvilo-Ef34Gh"}))
            << "nothing left";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DawCrash,
                         ::testing::Values(Crash{"BeforeSaving", "1) kill -SEGV $$ ;;", true},
                                           Crash{"AfterSaving",
                                                 "1) /usr/bin/ardour7-lua \"$@\"; kill -SEGV $$ ;;",
                                                 true},
                                           Crash{"Always", "*) kill -SEGV $$ ;;", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A layout changed after its plug-in was built: said before the DAW starts.
TEST(SessionCommand, RefusesAPluginThatNoLongerMatchesTheLayout) {
    SessionHome user(soloLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    user.scene("duo", "1,0,0.5,0,0,\n");
    std::ofstream(user.home() + "/orvilo/DSP/solo.spc", std::ios::app) << "2,2,-0.5,0.5,0,\n";
    Program make(user.command(), {"duo", "solo"}, "", user.env());
    ASSERT_EQ(make.waitExit(30s), 1);
    EXPECT_NE(make.err().find("a 1 sortie, la disposition « solo » en a 2 : elle a changé depuis "
                              "sa construction ; cliquez sur FAUST dans l'éditeur"),
              std::string::npos)
        << make.err();
    EXPECT_FALSE(fs::exists(user.sessions()));
}

} // namespace

namespace {

// The DAW writes its own state over the session at its next save: while it
// holds the session open, the command changes nothing and says what to do.
TEST(SessionCommand, RefusesASessionTheDawHoldsOpenAndLeavesItAsItWas) {
    DawLock lock;
    SessionHome user(soloLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    user.scene("duo", "1,0,0.5,0,0,\n");
    Program make(user.command(), {"duo", "solo"}, "", user.env());
    ASSERT_EQ(make.waitExit(120s), 0) << make.err();
    user.scene("duo", "1,0,0.5,0,0,\n2,0,0,0.5,0,\n");
    const std::string dir = user.sessions() + "/duo";
    const std::string before = readFile(dir + "/duo.ardour");
    {
        Program daw("/usr/bin/stdbuf",
                    {"-oL", "ardour7-lua",
                     std::string(ORVILO_SOURCE_DIR) + "/tests/daw/watch_session.lua", dir, "duo",
                     "60"},
                    "", user.env());
        ASSERT_TRUE(daw.waitLine("ready", 60s)) << daw.err();
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--update", "duo", "solo"},
              std::vector<std::string>{"--update", "--latch", "duo", "solo"}}) {
            Program update(user.command(), args, "", user.env());
            ASSERT_EQ(update.waitExit(30s), 1) << update.err();
            EXPECT_NE(update.err().find("est ouverte dans le DAW (processus " +
                                        std::to_string(daw.pid())),
                      std::string::npos)
                << update.err();
            EXPECT_NE(update.err().find("fermez-la dans le DAW"), std::string::npos);
            EXPECT_EQ(readFile(dir + "/duo.ardour"), before);
        }
    }
    // Closed, the same command goes through.
    Program update(user.command(), {"--update", "duo", "solo"}, "", user.env());
    ASSERT_EQ(update.waitExit(120s), 0) << update.err();
    EXPECT_NE(readFile(dir + "/duo.ardour").find(R"x(name="Piste 2")x"), std::string::npos);
}

// A folder the command cannot look into: one message and status 1, no abort.
TEST(SessionCommand, SaysAFolderItCannotReadAndExitsWithStatus1) {
    SessionHome user(soloLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    user.scene("duo", "1,0,0.5,0,0,\n");
    // A loop of links fails every look, even root's.
    const std::string loop = user.home() + "/boucle";
    fs::create_symlink(loop, loop);
    Program make(user.command(), {"duo", "solo", loop + "/duo"}, "", user.env());
    ASSERT_EQ(make.waitExit(30s), 1) << make.err();
    EXPECT_EQ(make.err().find("terminate"), std::string::npos) << make.err();
    EXPECT_NE(make.err().find("orvilo-session : "), std::string::npos) << make.err();
    EXPECT_NE(make.err().find("boucle"), std::string::npos) << make.err();
}

} // namespace

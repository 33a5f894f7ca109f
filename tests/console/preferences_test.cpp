#include "console/history.h"
#include "console/preferences.h"
#include "console/preferences_watch.h"

#include "tests/support/capture.h"
#include "tests/support/console_fixture.h"
#include "tests/support/osc_receiver.h"
#include "testsupport/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

class Preferences : public ::testing::Test {
  protected:
    void SetUp() override {
        resetConsoleModel();
        char buf[4096];
        cwd_ = getcwd(buf, sizeof buf) ? buf : "/";
        defInstall = install.path();
        // A user's file from elsewhere would be read first.
        const char* xdg = std::getenv("XDG_CONFIG_HOME");
        savedXdg_ = xdg ? std::optional<std::string>(xdg) : std::nullopt;
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    }
    void TearDown() override {
        if (savedXdg_)
            setenv("XDG_CONFIG_HOME", savedXdg_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        resetConsoleModel();
        EXPECT_EQ(chdir(cwd_.c_str()), 0);
    }
    TempDir install;
    TempDir config;
    std::string cwd_;
    std::optional<std::string> savedXdg_;
};

struct LineCase {
    const char* line;
    int daw;
    const char* host;
    int port;
    const char* portShown;
};

class PreferenceLine : public ::testing::TestWithParam<LineCase> {};

// Start from DAW 1, host "h", port 9 to see what each line keeps.
TEST_P(PreferenceLine, AppliesWhatConvertsAndKeepsTheRest) {
    const LineCase c = GetParam();
    resetConsoleModel();
    prefDAW = 1;
    prefServeur = defServeurString = "h";
    prefPortD = 9;
    defPortString = "9";
    applyParamLine(c.line);
    EXPECT_EQ(prefDAW, c.daw);
    EXPECT_EQ(prefServeur, c.host);
    EXPECT_EQ(defServeurString, c.host);
    EXPECT_EQ(prefPortD, c.port);
    EXPECT_EQ(defPortString, c.portShown);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PreferenceLine,
    ::testing::Values(
        LineCase{"DAW=0", 0, "h", 9, "9"}, LineCase{"==DAW=2", 2, "h", 9, "9"},
        LineCase{"DAW=  0 more words", 0, "h", 9, "9"}, LineCase{"DAW=x", 1, "h", 9, "9"},
        LineCase{"DAW=", 1, "h", 9, "9"}, LineCase{"DAW=99999999999", 1, "h", 9, "9"},
        LineCase{"destination=studio.local  x", 1, "studio.local", 9, "9"},
        LineCase{"destination=", 1, "h", 9, "9"}, LineCase{"portD=3819", 1, "h", 3819, "3819"},
        LineCase{"portD=03819", 1, "h", 3819, "03819"}, LineCase{"portD=70000", 1, "h", 9, "9"},
        LineCase{"portD=-1", 1, "h", 9, "9"}, LineCase{"portD=abc", 1, "h", 9, "9"},
        LineCase{"track=5", 1, "h", 9, "9"}, LineCase{"DAW", 1, "h", 9, "9"},
        LineCase{"", 1, "h", 9, "9"}, LineCase{"daw=0", 1, "h", 9, "9"}));

TEST_F(Preferences, ReadingTakesEachKeysLastValueAndEntersTheInstallDirectory) {
    install.write("preferences.spc",
                  "DAW=1\ndestination=10.0.0.2\nportD=8000\ntrack=12\nportD=9000\n");
    readParam();
    EXPECT_EQ(prefDAW, 1);
    EXPECT_EQ(prefServeur, "10.0.0.2");
    EXPECT_EQ(prefPortD, 9000);
    EXPECT_EQ(lastSentTrack, 0); // never read back
    char buf[4096];
    ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
    EXPECT_EQ(std::string(buf), install.path());
}

TEST_F(Preferences, AMissingFileIsReportedAndTheDefaultsStay) {
    Capture err(std::cerr);
    readParam();
    EXPECT_EQ(err.text(), "Erreur à l'ouverture Préférences!\n");
    EXPECT_EQ(prefDAW, 0);
    EXPECT_EQ(prefServeur, "");
    EXPECT_EQ(prefPortD, 0);
}

TEST_F(Preferences, ValidatingWritesTheFourLinesAndTellsWhere) {
    install.write("preferences.spc", "DAW=0\nsomething=else\n");
    prefDAW = 1;
    prefServeur = "daw.local";
    prefPortD = 3819;
    lastSentTrack = 7;
    Capture out;
    validerParam();
    EXPECT_EQ(install.read("preferences.spc"),
              "DAW=1\ndestination=daw.local\nportD=3819\ntrack=7\n");
    EXPECT_EQ(out.text(), "write préférences: " + install.path() + "/preferences.spc\n");

    resetConsoleModel();
    defInstall = install.path();
    readParam();
    EXPECT_EQ(prefDAW, 1);
    EXPECT_EQ(prefServeur, "daw.local");
    EXPECT_EQ(prefPortD, 3819);
}

// Following the DAW: its lines come after the four, only when changed, and
// read back; a port that is no port keeps the start-up value.
TEST_F(Preferences, FollowingTheDawIsWrittenWhenChangedAndReadBack) {
    install.write("preferences.spc", "DAW=0\n");
    prefSuivi = false;
    prefServeurW = "studio.local";
    prefPortW = 4000;
    validerParam();
    EXPECT_EQ(install.read("preferences.spc"),
              "DAW=0\ndestination=\nportD=0\ntrack=0\nsuivi=0\ndestinationW=studio.local\n"
              "portW=4000\n");
    resetConsoleModel();
    defInstall = install.path();
    EXPECT_TRUE(prefSuivi);
    EXPECT_EQ(prefPortW, 3818);
    readParam();
    EXPECT_FALSE(prefSuivi);
    EXPECT_EQ(prefServeurW, "studio.local");
    EXPECT_EQ(prefPortW, 4000);

    install.write("preferences.spc", "suivi=1\nportW=99999\n");
    readParam();
    EXPECT_TRUE(prefSuivi);
    EXPECT_EQ(prefPortW, 4000);
}

// The renderer bus's strip: written only when there is one, read back; what
// is no strip number leaves it as it was.
TEST_F(Preferences, TheRendererBusIsWrittenWhenSetAndReadBack) {
    install.write("preferences.spc", "DAW=0\n");
    validerParam();
    EXPECT_EQ(install.read("preferences.spc").find("rendu"), std::string::npos);
    prefRendu = 33;
    validerParam();
    EXPECT_EQ(install.read("preferences.spc"), "DAW=0\ndestination=\nportD=0\ntrack=0\nrendu=33\n");
    resetConsoleModel();
    defInstall = install.path();
    EXPECT_EQ(prefRendu, 0);
    readParam();
    EXPECT_EQ(prefRendu, 33);

    const std::pair<const char*, int> lines[] = {
        {"rendu=0", 0}, {"rendu=9", 9}, {"rendu=-2", 9}, {"rendu=x", 9}, {"rendu=", 9}};
    for (const auto& [line, rendu] : lines) {
        applyParamLine(line);
        EXPECT_EQ(prefRendu, rendu) << line;
    }
}

// The file the package ships, read by the console's own reader: a reformatting
// slip there leaves an installed console with no host and no port, sending nothing.
TEST_F(Preferences, TheShippedFileGivesArdourOnThisMachinesPort) {
    std::filesystem::copy_file(ORVILO_SOURCE_DIR "/console/preferences.spc",
                               install / "preferences.spc");
    prefDAW = 9;
    Capture err(std::cerr);
    readParam();
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(prefDAW, dawArdour);
    EXPECT_EQ(prefServeur, "127.0.0.1");
    EXPECT_EQ(defServeurString, "127.0.0.1");
    EXPECT_EQ(prefPortD, 3819);
    EXPECT_EQ(defPortString, "3819");
}

TEST_F(Preferences, AFailedWriteIsReportedAndTheValuesStay) {
    install.write("preferences.spc", "DAW=0\n");
    // A directory in the file's place cannot be replaced by a file, even by root.
    ASSERT_EQ(std::remove((install / "preferences.spc").c_str()), 0);
    ASSERT_TRUE(std::filesystem::create_directory(install / "preferences.spc"));
    prefDAW = 1;
    Capture out;
    Capture err(std::cerr);
    validerParam();
    EXPECT_EQ(err.text(), "Erreur à l'ouverture Préférences!\n");
    EXPECT_EQ(out.text(), "write préférences: " + install.path() + "/preferences.spc\n");
    EXPECT_EQ(prefDAW, 1);
}

} // namespace

namespace {

// An installed console: the shipped file read until the user confirms the
// window, then the user's own file, in their config folder.
class UserPreferences : public Preferences {
  protected:
    void SetUp() override {
        Preferences::SetUp();
        install.write("preferences.spc", "DAW=0\ndestination=127.0.0.1\nportD=3819\ntrack=0\n");
    }
    std::string userFile() const { return config / "orvilo/preferences.spc"; }
};

TEST_F(UserPreferences, AnInstalledConsoleWritesTheUsersFileAndReadsItFirst) {
    defDirsGiven = false;
    readParam();
    EXPECT_EQ(prefPortD, 3819) << "the shipped file, while the user has none";
    prefPortD = 9000;
    Capture out;
    validerParam();
    EXPECT_EQ(out.text(), "write préférences: " + userFile() + "\n");
    EXPECT_EQ(config.read("orvilo/preferences.spc"),
              "DAW=0\ndestination=127.0.0.1\nportD=9000\ntrack=0\n");
    EXPECT_EQ(install.read("preferences.spc").find("9000"), std::string::npos);
    resetConsoleModel();
    defInstall = install.path();
    defDirsGiven = false;
    readParam();
    EXPECT_EQ(prefPortD, 9000);
}

TEST_F(UserPreferences, TypedDirectoriesKeepAWritableInstallFileButNotAReadOnlyOne) {
    defDirsGiven = true;
    prefPortD = 7000;
    validerParam();
    EXPECT_NE(install.read("preferences.spc").find("portD=7000"), std::string::npos)
        << "an existing set-up keeps its file";
    EXPECT_FALSE(std::filesystem::exists(userFile()));

    std::filesystem::permissions(install / "preferences.spc", std::filesystem::perms::owner_read);
    prefPortD = 7100;
    validerParam();
    EXPECT_NE(config.read("orvilo/preferences.spc").find("portD=7100"), std::string::npos);
}

} // namespace

// A user's file that holds one key (a line added by hand, by a command) takes
// the others from the shipped file: the host and the port stay.
TEST_F(Preferences, AUsersFileHoldingOneKeyKeepsTheShippedValuesOfTheOthers) {
    defDirsGiven = false;
    install.write("preferences.spc", "DAW=0\ndestination=127.0.0.1\nportD=3819\ntrack=0");
    std::filesystem::create_directories(config / "orvilo");
    config.write("orvilo/preferences.spc", "rendu=9\n");
    Capture err(std::cerr);
    readParam();
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(prefServeur, "127.0.0.1");
    EXPECT_EQ(prefPortD, 3819);
    EXPECT_EQ(prefRendu, 9);
}

// Another program's change is seen, the console's own write is not; read
// again, a key removed from the file goes back to its start-up value.
TEST_F(Preferences, AFileChangedByAnotherProgramIsReadAgainFromTheStartUpValues) {
    defDirsGiven = false;
    install.write("preferences.spc", "DAW=0\ndestination=127.0.0.1\nportD=3819\n");
    readParam();
    EXPECT_FALSE(preferencesFileChanged());
    std::filesystem::create_directories(config / "orvilo");
    config.write("orvilo/preferences.spc", "rendu=9\nportD=4000\n");
    EXPECT_TRUE(preferencesFileChanged()) << "the user's file appeared";
    lastSentTrack = 6;
    reloadParam();
    EXPECT_FALSE(preferencesFileChanged());
    EXPECT_EQ(prefRendu, 9);
    EXPECT_EQ(prefPortD, 4000);
    EXPECT_EQ(lastSentTrack, 6);

    config.write("orvilo/preferences.spc", "destination=10.0.0.9\n");
    EXPECT_TRUE(preferencesFileChanged());
    reloadParam();
    EXPECT_EQ(prefRendu, 0);
    EXPECT_EQ(prefPortD, 3819);
    EXPECT_EQ(prefServeur, "10.0.0.9");

    Capture out;
    validerParam();
    EXPECT_FALSE(preferencesFileChanged()) << "its own write";
}

// ADM-OSC receivers, one line each (port 4001 when none is written), and the
// port listened on: read, written back, and what is no destination left out.
TEST_F(Preferences, AdmDestinationsAreReadAndWrittenBack) {
    install.write("preferences.spc", "DAW=0\nadm=venue.local\nadm=10.0.0.5:9000\nadm=h:99999\n"
                                     "adm=10.0.0.5:9000\nadm=h:0\nadmIn=4001\n");
    readParam();
    EXPECT_EQ(prefAdm, (std::vector<AdmDestination>{{"venue.local", 4001}, {"10.0.0.5", 9000}}));
    EXPECT_EQ(prefAdmIn, 4001);
    Capture out;
    validerParam();
    EXPECT_EQ(install.read("preferences.spc"), "DAW=0\ndestination=\nportD=0\ntrack=0\n"
                                               "adm=venue.local:4001\nadm=10.0.0.5:9000\n"
                                               "admIn=4001\n");
}

// A destination added to the file while the console runs gets every
// object's position at once, as the DAW would after a change of host.
TEST_F(Preferences, AnAdmDestinationAddedToTheFileGetsEveryPositionAtOnce) {
    OscReceiver venue;
    ASSERT_TRUE(venue.ok());
    install.write("preferences.spc", "DAW=2\n"); // no DAW: nothing else is sent
    readParam();
    entree e;
    e.track = 3;
    e.x = 0.5f;
    tabEntree = {e};
    install.write("preferences.spc", "DAW=2\nadm=127.0.0.1:" + std::to_string(venue.port()) + "\n");
    Capture out;
    EXPECT_TRUE(takeChangedPreferences(std::chrono::steady_clock::now()));
    const auto got = venue.receive(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, "/adm/obj/3/xyz");
    EXPECT_FLOAT_EQ(std::get<float>(got[0].args[0]), 0.5f);
}

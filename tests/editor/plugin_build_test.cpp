/*
 * Runs the plug-in build against small shell scripts written into a temporary install directory,
 * and checks the state, the text shown and the output printed. startPluginBuild launches the
 * script and returns while it runs; pollPluginBuild must then be called repeatedly until
 * pluginBuildState leaves Building. The build state is global, so each test resets the model
 * before and after itself and stops any build still running.
 */
#include "editor/history.h"
#include "editor/plugin_build.h"

#include "editor/globals.h"
#include "tests/support/capture.h"
#include "testsupport/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Stands in for the install directory's build script; writes what it was
// given, and "finished" when it reaches its end.
class PluginBuildTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEditorModel();
        defInstall = tmp.path();
        // The blank in the path shows whether the home directory reaches the script as one
        // argument.
        home = tmp / "my home";
    }
    void TearDown() override {
        // A script still running could write into the temporary directory, which is removed only
        // after this, when the fixture is destroyed. The wait is limited to about 100 ms and its
        // result is ignored.
        stopPluginBuild();
        waitFor([] { return !pollPluginBuild(); }, 100ms);
        resetEditorModel();
    }
    void script(const std::string& body) const {
        // d is the script's own directory, so files written under it land where tmp can read them,
        // whatever the working directory is.
        tmp.write(buildScript, "#!/bin/sh\nd=$(dirname \"$0\")\n" + body);
        fs::permissions(tmp / buildScript, fs::perms::owner_all);
    }
    // The condition is tested before the deadline, so it is evaluated at least once, and once more
    // after the last sleep.
    template <class Check> static bool waitFor(Check check, std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!check()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }
    // Polls as the loop does until the build ends.
    bool ended() {
        return waitFor(
            [] {
                pollPluginBuild();
                return pluginBuildState() != PluginBuild::Building;
            },
            10s);
    }
    TempDir tmp;
};

TEST_F(PluginBuildTest, AnInstalledPlugInIsShownWithTheScriptsLastLine) {
    script("printf '%s\\n' \"$1\" \"$2\" > \"$d/args\"\n"
           "echo 'Construction du greffon'\n"
           "echo 'Installé : /h/.lv2/orvilo_b.lv2 (urn:b)'\n");
    Capture out;
    startPluginBuild("a b");
    EXPECT_EQ(pluginBuildState(), PluginBuild::Building);
    EXPECT_EQ(pluginBuildText(), "Greffon voxWeavera b : construction…");
    ASSERT_TRUE(ended());
    EXPECT_EQ(pluginBuildState(), PluginBuild::Installed);
    EXPECT_EQ(pluginBuildText(), "Greffon voxWeavera b : Installé : /h/.lv2/orvilo_b.lv2 (urn:b)");
    EXPECT_EQ(tmp.read("args"), "a b\n" + home + "\n") << "one argument each, blanks kept";
    EXPECT_EQ(out.text(), "Greffon voxWeavera b : construction…\n"
                          "Greffon voxWeavera b : Installé : /h/.lv2/orvilo_b.lv2 (urn:b)\n");
}

TEST_F(PluginBuildTest, AFailureShowsItsLastLineAndPrintsEverythingOnStandardError) {
    // Both lines go to standard error and the exit status is 1: the last line becomes the reason
    // shown, and both are passed on ahead of the summary.
    script("echo 'compiler said this' >&2\necho 'Échec : x.dsp : 1 : ERROR' >&2\nexit 1\n");
    Capture err(std::cerr);
    startPluginBuild("x");
    ASSERT_TRUE(ended());
    EXPECT_EQ(pluginBuildState(), PluginBuild::Failed);
    EXPECT_EQ(pluginBuildText(), "Greffon voxWeaverx : Échec : x.dsp : 1 : ERROR");
    EXPECT_EQ(err.text(), "compiler said this\nÉchec : x.dsp : 1 : ERROR\n"
                          "Greffon voxWeaverx : Échec : x.dsp : 1 : ERROR\n");
}

TEST_F(PluginBuildTest, ASecondStartStopsTheRunningBuildSoTheNewestSourceWins) {
    script("echo \"$1\" >> \"$d/started\"\nsleep 3\necho \"$1\" >> \"$d/finished\"\n"
           "echo \"Installé : $1\"\n");
    startPluginBuild("old");
    // The old build must have reached its sleep before the new one starts, or there would be
    // nothing to stop. Left running, it would also write to "finished", giving "old" as well as
    // "new".
    ASSERT_TRUE(waitFor([&] { return fs::exists(tmp / "started"); }, 5s));
    startPluginBuild("new");
    ASSERT_TRUE(ended());
    EXPECT_EQ(pluginBuildText(), "Greffon voxWeavernew : Installé : new");
    EXPECT_EQ(tmp.read("finished"), "new\n") << "the first build was stopped";
}

TEST_F(PluginBuildTest, AMissingScriptIsAFailureAtOnce) {
    Capture err(std::cerr);
    startPluginBuild("x");
    EXPECT_EQ(pluginBuildState(), PluginBuild::Failed);
    EXPECT_NE(pluginBuildText().find("buildPlugin.sh introuvable"), std::string::npos);
    EXPECT_NE(err.text().find("buildPlugin.sh introuvable"), std::string::npos);
}

} // namespace

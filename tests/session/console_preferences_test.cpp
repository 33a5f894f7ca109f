#include "session/console_preferences.h"
#include "session/daw_open.h"

#include "testsupport/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(ConsolePreferences, TheShippedLinesThenTheUsersGiveThePortAndTheBus) {
    const ConsolePreferences none = readConsolePreferences("", 3819);
    EXPECT_EQ(none.port, 3819);
    EXPECT_EQ(none.rendu, 0);
    EXPECT_EQ(none.daw, ardourChoice);
    const ConsolePreferences read =
        readConsolePreferences("DAW=1\nportD=3819\nportD=4000\nrendu=5\nrendu=-1\n", 3819);
    EXPECT_EQ(read.daw, 1);
    EXPECT_EQ(read.port, 4000);
    EXPECT_EQ(read.rendu, 5);
}

// A new user has no file of their own: it is made from the shipped one, with
// the bus's line; going back to the tracks removes that line only.
TEST(ConsolePreferences, PointingTheConsoleKeepsEveryOtherLine) {
    TempDir install, home;
    install.write("preferences.spc", "DAW=0\ndestination=127.0.0.1\nportD=3819\ntrack=0\n");
    const std::string user = home / ".config/orvilo/preferences.spc";
    EXPECT_EQ(pointConsole({install / "preferences.spc", user}, home.path(), 4), "");
    EXPECT_EQ(home.read(".config/orvilo/preferences.spc"),
              "DAW=0\ndestination=127.0.0.1\nportD=3819\ntrack=0\nrendu=4\n");
    EXPECT_EQ(install.read("preferences.spc"),
              "DAW=0\ndestination=127.0.0.1\nportD=3819\ntrack=0\n")
        << "the shipped file stays";

    home.write(".config/orvilo/preferences.spc", "suivi=0\nrendu=4\nportD=4000\n");
    EXPECT_EQ(pointConsole({user, user}, home.path(), std::nullopt), "");
    EXPECT_EQ(home.read(".config/orvilo/preferences.spc"), "suivi=0\nportD=4000\n");

    // Where nothing can be written, why, and the file left as it was.
    fs::create_directories(home / "blocked");
    home.write("blocked/orvilo", "a file where a folder should be");
    const std::string why =
        pointConsole({user, home / "blocked/orvilo/preferences.spc"}, home.path(), 9);
    EXPECT_NE(why, "");
    EXPECT_EQ(home.read(".config/orvilo/preferences.spc"), "suivi=0\nportD=4000\n");
}

// A process table as /proc shows it: the DAW's processes, found by their
// program's file, hold a session named on their command line (relative to their
// folder) or one of whose files they have open.
class ProcessTable : public ::testing::Test {
  protected:
    void process(int pid, const std::string& program, const std::vector<std::string>& args,
                 const std::string& cwd, const std::vector<std::string>& open = {}) {
        const std::string dir = std::to_string(pid);
        fs::create_directories(proc / (dir + "/fd"));
        fs::create_symlink("/usr/lib/ardour7/" + program, proc / (dir + "/exe"));
        std::string cmdline;
        for (const std::string& a : args)
            cmdline += a + '\0';
        proc.write(dir + "/cmdline", cmdline);
        fs::create_directory_symlink(cwd, proc / (dir + "/cwd"));
        int fd = 3;
        for (const std::string& file : open)
            fs::create_symlink(file, proc / (dir + "/fd/" + std::to_string(fd++)));
    }
    TempDir proc, sessions;
};

TEST_F(ProcessTable, FindsTheDawsHoldingTheSessionAndNoOtherProgram) {
    const std::string a = sessions / "a", b = sessions / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    process(10, "ardour-7.3.0", {"/usr/lib/ardour7/ardour-7.3.0", a + "/a.ardour"}, "/");
    process(11, "luasession", {"/usr/lib/ardour7/luasession", "watch.lua", "a", "a"},
            sessions.path());
    process(12, "ardour-7.3.0", {"/usr/lib/ardour7/ardour-7.3.0"}, "/",
            {a + "/interchange/a/x.wav"});
    process(13, "vim", {"vim", a + "/a.ardour"}, "/");
    process(14, "luasession", {"/usr/lib/ardour7/luasession", "watch.lua", b, "b"}, "/");
    process(15, "ardour-7.3.0", {"/usr/lib/ardour7/ardour-7.3.0", "-n", sessions / "ab"}, "/");
    EXPECT_EQ(dawsHolding(a, proc.path()), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(dawsHolding(b, proc.path()), (std::vector<int>{14}));
    EXPECT_EQ(dawsHolding(sessions / "c", proc.path()), (std::vector<int>{}));
}

} // namespace

namespace {

// The command as a user runs it, up to where it needs the plug-in: what it
// says on standard error.
std::string sessionCommandSays(const std::string& home) {
    const std::string err = home + "/err.txt";
    const std::string command = "env HOME='" + home + "' XDG_CONFIG_HOME='" + home +
                                "/.config' " ORVILO_INSTALL_DIR "/orvilo-session concert wide 2>'" +
                                err + "' >/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream in(err);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A layout of 12 outputs, the DAW last run on its Dummy backend (8 outputs).
TEST(SessionCommandSays, WhichSpeakersTheDawsInterfaceHasNoOutputFor) {
    TempDir home;
    fs::create_directories(home / "orvilo/DSP");
    fs::create_directories(home / ".config/ardour7");
    home.write("orvilo/concert.obj", "1,0,0,0,0,\n");
    home.write("orvilo/DSP/wide.spc", "1,1,0.5,0,0,\n12,2,-0.5,0,0,\n9,3,0,0.5,0,\n");
    fs::copy_file(ORVILO_SOURCE_DIR "/../shared/fixtures/ardour7-config-after-gui.xml",
                  home / ".config/ardour7/config");
    const std::string said = sessionCommandSays(home.path());
    EXPECT_NE(
        said.find("n'a que 8 sorties : les haut-parleurs des sorties 12, 9 n'y sonneront pas"),
        std::string::npos)
        << said;

    home.write("orvilo/DSP/wide.spc", "1,1,0.5,0,0,\n8,2,-0.5,0,0,\n");
    EXPECT_EQ(sessionCommandSays(home.path()).find("n'a que"), std::string::npos);
}

} // namespace

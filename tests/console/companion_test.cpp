/*
 * Runs small shell scripts in place of the console's companion programs and watches, from the
 * parent process, how they are started and collected. A test installs a script in the folder the
 * globals point to, calls startEditor or newInstanceSpace, and reads back what the script wrote
 * about itself. The pid on the script's first line then links that record to the process table,
 * where the helpers tell a child that has ended from one that has been collected. Children belong
 * to the whole test process, so each test must leave none behind.
 */
#include "console/companion.h"

#include "console/globals.h"
#include "console/history.h"
#include "tests/support/capture.h"
#include "testsupport/temp_dir.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Writes its pid, its argument count and each argument on its own line.
constexpr const char* recorder = "#!/bin/sh\n"
                                 "d=$(dirname \"$0\")\n"
                                 "printf '%s\\n' \"$$\" \"$#\" \"$@\" > \"$d/args.tmp\"\n"
                                 "mv \"$d/args.tmp\" \"$d/args.$$\"\n";

class Companion : public ::testing::Test {
  protected:
    void SetUp() override {
        resetConsoleModel();
        // Blanks and quotes, which a command line would split or strip.
        defInstall = root / "in st'all \"dir";
        defPrograms = defInstall; // the two-directory start
        home = root / "my home";
        fs::create_directories(defInstall);
        fs::create_directories(home);
    }
    // waitpid gives 0 while children still run, a pid for each one collected and -1 once none is
    // left, which ends the loop. The 500 rounds of 10 ms cap the wait at about five seconds, so a
    // stuck child cannot hang the run.
    void TearDown() override {
        // Leaves no child behind for the next test.
        for (int i = 0; i < 500 && waitpid(-1, nullptr, WNOHANG) >= 0; ++i)
            std::this_thread::sleep_for(10ms);
        resetConsoleModel();
    }
    void install(const std::string& name, const std::string& text, fs::perms perms) const {
        const std::string path = defInstall + "/" + name;
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it can be started.
        std::ofstream(path) << text;
        fs::permissions(path, perms);
    }
    // The lines one started program wrote, waiting for it.
    std::vector<std::string> record(std::chrono::milliseconds timeout = 5s) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            for (const auto& entry : fs::directory_iterator(defInstall)) {
                if (entry.path().filename().string().rfind("args.", 0) != 0) continue;
                // The recorder writes args.tmp and then renames it to args.<pid>, so a file under
                // any other suffix is already whole.
                if (entry.path().extension() == ".tmp") continue;
                std::ifstream in(entry.path());
                std::vector<std::string> lines;
                for (std::string l; std::getline(in, l);)
                    lines.push_back(l);
                // Removed so that the next call can only return a later program's record.
                fs::remove(entry.path());
                return lines;
            }
            std::this_thread::sleep_for(10ms);
        }
        // Empty on timeout: callers assert the line count before indexing.
        return {};
    }
    static bool zombie(pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string all((std::istreambuf_iterator<char>(stat)), {});
        // The state letter follows the name in parentheses, as in "123 (quenlay) Z 1". The name
        // may itself hold blanks or parentheses, hence the search for the last one. A pid with no
        // entry reads as empty text and gives false.
        const auto paren = all.rfind(')');
        return paren != std::string::npos && all.compare(paren + 2, 1, "Z") == 0;
    }
    // Polls /proc rather than calling waitpid, which would collect the child itself and leave
    // reapCompanions nothing to prove.
    static bool waitZombie(pid_t pid) {
        for (int i = 0; i < 500; ++i) {
            if (zombie(pid)) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    // Signal 0 only tests that the pid exists. A zombie still does, so ESRCH means the child was
    // collected, not merely that it ended.
    static bool gone(pid_t pid) {
        errno = 0;
        return kill(pid, 0) != 0 && errno == ESRCH;
    }
    TempDir root;
};

const fs::perms executable = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
const fs::perms plain = fs::perms::owner_read | fs::perms::owner_write;

TEST_F(Companion, TheEditorGetsExactlyTheConsolesTwoDirectories) {
    install("quenlay", recorder, executable);
    Capture out;
    startEditor();
    const auto lines = record();
    // Four lines: the pid, the count "2" and the two directories, each unbroken despite its blanks
    // and quotes.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[2], defInstall);
    EXPECT_EQ(lines[3], home);
    EXPECT_EQ(out.text(), " dest: " + defInstall + "/quenlay " + defInstall + " " + home + "\n");
}

TEST_F(Companion, EndedProgramsAreCollectedWithoutWaiting) {
    install("quenlay", recorder, executable);
    install("multiOrvilo.sh", recorder, executable);
    Capture out;
    startEditor();
    const auto first = record();
    ASSERT_EQ(first.size(), 4u);
    const pid_t editor = std::stoi(first[0]);
    // Without this wait the child might still be running when reapCompanions is called, and would
    // rightly be left alone.
    ASSERT_TRUE(waitZombie(editor));
    reapCompanions();
    EXPECT_TRUE(gone(editor));

    // A launch collects what ended before it.
    newInstanceSpace();
    const auto second = record();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1], "0"); // the launcher takes no arguments
    const pid_t launcher = std::stoi(second[0]);
    ASSERT_TRUE(waitZombie(launcher));
    startEditor();
    // Checked before the new editor's record is awaited, with no reapCompanions call: the launch
    // itself did the collecting.
    EXPECT_TRUE(gone(launcher));
    const auto third = record();
    ASSERT_EQ(third.size(), 4u);
    ASSERT_TRUE(waitZombie(std::stoi(third[0])));
    reapCompanions();
    EXPECT_TRUE(gone(std::stoi(third[0])));
}

TEST_F(Companion, ARunningProgramIsNeitherWaitedForNorCollected) {
    // exec keeps the shell's pid, so the number written is that of the sleeping process.
    install("quenlay", "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 30\n",
            executable);
    Capture out;
    const auto start = std::chrono::steady_clock::now();
    startEditor();
    reapCompanions();
    // Far less than the script's 30 seconds, so waiting for its end would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    std::string pidText;
    // The file can exist before its text does, so the loop goes on until a pid is read.
    for (int i = 0; i < 500 && pidText.empty(); ++i) {
        std::this_thread::sleep_for(10ms);
        std::ifstream(defInstall + "/pid") >> pidText;
    }
    ASSERT_FALSE(pidText.empty());
    const pid_t pid = std::stoi(pidText);
    EXPECT_FALSE(gone(pid));
    kill(pid, SIGKILL);
    ASSERT_TRUE(waitZombie(pid));
    reapCompanions();
    EXPECT_TRUE(gone(pid));
}

// The console's display connection and sockets stay its own: a companion
// holding them would keep them open after the console ends.
TEST_F(Companion, CompanionsInheritOnlyTheStandardDescriptors) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0); // inheritable, as a library's descriptor may be
    const std::string fd = std::to_string(fds[1]);
    install(
        "quenlay",
        "#!/bin/sh\nd=$(dirname \"$0\")\n"
        "if [ -e /proc/$$/fd/" +
            fd +
            " ]; then r=open; else r=closed; fi\n"
            "[ -e /proc/$$/fd/1 ] && r=\"$r out\"\n"
            "printf '%s\\n' \"$$\" \"$r\" > \"$d/args.tmp\"\nmv \"$d/args.tmp\" \"$d/args.$$\"\n",
        executable);
    Capture out;
    startEditor();
    const auto lines = record();
    // Both ends stay open here until the script has reported, so "closed" can only describe the
    // companion's own descriptors.
    close(fds[0]);
    close(fds[1]);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "closed out");
}

// A missing program, one without execute permission, a directory: nothing
// starts and nothing is printed beyond the editor's destination line.
TEST_F(Companion, AProgramThatCannotStartChangesNothing) {
    const struct {
        const char* what;
        void (*prepare)(const std::string& path);
    } cases[] = {
        {"missing", [](const std::string&) {}},
        {"not executable",
         [](const std::string& path) {
             std::ofstream(path) << "#!/bin/sh\n";
             fs::permissions(path, plain);
         }},
        {"a directory", [](const std::string& path) { fs::create_directory(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"quenlay", "multiOrvilo.sh"})
            c.prepare(defInstall + "/" + name);
        Capture out;
        Capture err(std::cerr);
        startEditor();
        newInstanceSpace();
        reapCompanions();
        errno = 0;
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1); // no child at all
        EXPECT_EQ(errno, ECHILD);
        // One line for two launches: newInstanceSpace prints nothing.
        EXPECT_EQ(out.text(),
                  " dest: " + defInstall + "/quenlay " + defInstall + " " + home + "\n");
        EXPECT_EQ(err.text(), "");
        // remove_all takes a file, a directory or nothing at all, so each case starts from an
        // empty folder.
        for (const char* name : {"quenlay", "multiOrvilo.sh"})
            fs::remove_all(defInstall + "/" + name);
    }
}

} // namespace

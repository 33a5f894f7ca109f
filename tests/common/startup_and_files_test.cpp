/*
 * Checks what a program needs before and around its work: finding its directories from the command
 * line, reading files whole, replacing them atomically, and splitting and tracing comma-separated
 * records. The file tests run in temporary directories and look at three things after a write: the
 * content, the mode, and whether a temporary was left behind. Tests that change the process's
 * umask or HOME put the old value back before they go on.
 */
#include "common/record_line.h"
#include "common/startup.h"
#include "common/text_file.h"
#include "tests/support/capture.h"
#include "testsupport/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(CommandLine, NeedsTwoDirectoriesAndIgnoresTheRest) {
    // The count includes the program's name, so 4 leaves three arguments, of which the third is
    // ignored.
    const char* full[] = {"orvilo", "inst", "home", "extra"};
    const auto args = parseCommandLine(4, full);
    ASSERT_TRUE(args);
    EXPECT_EQ(args->install, "inst");
    EXPECT_EQ(args->home, "home");

    const char* shortLine[] = {"orvilo", "inst"};
    // Must stand before the call, whose usage line it catches.
    Capture err(std::cerr);
    EXPECT_FALSE(parseCommandLine(2, shortLine));
    EXPECT_EQ(err.text(), "usage: orvilo INSTALL_DIR HOME_DIR\n");
}

TEST(AbsolutePath, AnchorsRelativePathsToTheWorkingDirectoryOnly) {
    char buf[4096];
    ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
    const std::string cwd = buf;
    // A slash at the end is kept, for absolute and relative paths alike.
    EXPECT_EQ(absolutePath("/opt/x/"), "/opt/x/");
    EXPECT_EQ(absolutePath("inst"), cwd + "/inst");
    EXPECT_EQ(absolutePath("inst/"), cwd + "/inst/");
    EXPECT_EQ(absolutePath("my dir"), cwd + "/my dir");
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    // Longer than the new text, so that writing over it without cutting it would leave a visible
    // tail.
    dir.write("scene", "old content that is longer\n");
    ASSERT_TRUE(writeFileAtomic(dir / "scene", "new\n"));
    EXPECT_EQ(dir.read("scene"), "new\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    struct stat st;
    ASSERT_EQ(stat((dir / "scene").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IRUSR, 0u);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
}

TEST(AtomicFile, AFailedWriteKeepsWhatWasThere) {
    TempDir dir;
    std::filesystem::create_directory(dir / "taken");
    EXPECT_FALSE(writeFileAtomic(dir / "taken", "x"));   // a directory stands there
    EXPECT_FALSE(writeFileAtomic(dir / "no/such", "x")); // no parent
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));
    // The one entry is "taken" itself: neither failure left a temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

namespace {

// Keeps the permission bits and drops the file type. A file that cannot be examined also gives 0,
// so a wanted mode of 0 does not by itself prove that the file is there.
mode_t modeOf(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

size_t entries(const std::string& dir) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

} // namespace

// A link stays a link; what it names gets the new content.
TEST(AtomicFile, WritesThroughSymbolicLinksToTheirTarget) {
    TempDir dir;
    std::filesystem::create_directory(dir / "data");
    std::filesystem::create_directory(dir / "links");
    // A relative link is resolved from the folder that holds it: links/a naming ../data/real leads
    // to data/real.
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // link, what it names
        std::string written, target;
    } cases[] = {
        {"relative", {{"links/a", "../data/real"}}, "links/a", "data/real"},
        {"absolute", {{"links/b", dir / "data/real"}}, "links/b", "data/real"},
        {"chain", {{"links/c", "d"}, {"links/d", "../data/real"}}, "links/c", "data/real"},
        {"dangling", {{"links/e", "../data/new"}}, "links/e", "data/new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written again for each case, so that the content found afterwards is this case's own. In
        // the dangling case it is a bystander and data/new is created.
        dir.write("data/real", "old\n");
        for (const auto& [link, to] : c.links)
            std::filesystem::create_symlink(to, dir / link);
        ASSERT_TRUE(writeFileAtomic(dir / c.written, c.what));
        // Renaming a temporary over the link's own path would have turned the link into a plain
        // file.
        for (const auto& [link, to] : c.links)
            EXPECT_TRUE(std::filesystem::is_symlink(dir / link)) << link;
        EXPECT_EQ(dir.read(c.target), c.what);
        for (const auto& [link, to] : c.links)
            std::filesystem::remove(dir / link);
        // Only the dangling case makes this file; for the others the removal finds nothing and is
        // no error.
        std::filesystem::remove(dir / "data/new");
        EXPECT_EQ(entries(dir / "data"), 1u); // no temporary left beside the target
        EXPECT_EQ(entries(dir / "links"), 0u);
    }
}

TEST(AtomicFile, ALinkLoopIsAFailure) {
    TempDir dir;
    std::filesystem::create_symlink("b", dir / "a");
    std::filesystem::create_symlink("a", dir / "b");
    // a names b and b names a, so no target is ever reached. Both links must remain, with nothing
    // added.
    EXPECT_FALSE(writeFileAtomic(dir / "a", "x"));
    EXPECT_EQ(entries(dir.path()), 2u);
}

TEST(AtomicFile, KeepsTheModeOfTheFileItReplaces) {
    TempDir dir;
    // With a usual umask of 022 a new file asked for as 0664 would get 0644, so the old mode has
    // to be set on purpose. 0200 shows that a file which may be written but not read can be
    // replaced too.
    for (const mode_t mode : {0600, 0640, 0664, 0755, 0200}) {
        SCOPED_TRACE(mode);
        dir.write("f", "old");
        ASSERT_EQ(chmod((dir / "f").c_str(), mode), 0);
        ASSERT_TRUE(writeFileAtomic(dir / "f", "new"));
        EXPECT_EQ(modeOf(dir / "f"), mode);
        // Needed to read the content back after 0200, unless running as root.
        ASSERT_EQ(chmod((dir / "f").c_str(), 0600), 0);
        EXPECT_EQ(dir.read("f"), "new");
    }
    // The umask belongs to the whole process: it is fixed only for this write, then restored. 0666
    // without 022 gives 0644.
    const mode_t mask = umask(022);
    EXPECT_TRUE(writeFileAtomic(dir / "fresh", "x"));
    umask(mask);
    EXPECT_EQ(modeOf(dir / "fresh"), 0644u);
}

// Even for root, who may write anything, a file without any write bit stays as it is.
TEST(AtomicFile, RefusesAFileNoOneMayWrite) {
    TempDir dir;
    std::filesystem::create_directory(dir / "data");
    std::filesystem::create_symlink("data/f", dir / "link");
    // None of these modes has a write bit; 0 does not even allow reading.
    for (const mode_t mode : {0444, 0400, 0}) {
        for (const char* name : {"data/f", "link"}) {
            SCOPED_TRACE(std::to_string(mode) + " " + name);
            dir.write("data/f", "kept");
            ASSERT_EQ(chmod((dir / "data/f").c_str(), mode), 0);
            // Tried on the file and through a link to it: the target's mode decides in both cases.
            EXPECT_FALSE(writeFileAtomic(dir / name, "lost"));
            EXPECT_EQ(modeOf(dir / "data/f"), mode);
            // Opens the file again for the read below and for the next round's preparation.
            ASSERT_EQ(chmod((dir / "data/f").c_str(), 0600), 0);
            EXPECT_EQ(dir.read("data/f"), "kept");
            EXPECT_EQ(entries(dir / "data"), 1u);
        }
    }
}

TEST(CommaFields, TakesWhatPrecedesEachCommaAndTracesIt) {
    const std::pair<const char*, std::vector<std::string_view>> cases[] = {
        {"3,1,0.5,-0.25,0,", {"3", "1", "0.5", "-0.25", "0"}},
        {"3,1,0.5\r", {"3", "1"}}, // after the last comma: not a field
        {",,", {"", ""}},
        {"", {}},
    };
    // A capture for each line, so the trace compared is that of this line alone.
    for (const auto& [line, want] : cases) {
        Capture out;
        const std::vector<std::string_view> fields = splitCommaFields(line);
        traceFields(fields);
        // For "3,1,0.5\r" two fields are wanted: no comma follows 0.5, so it is dropped together
        // with the carriage return.
        EXPECT_EQ(fields, want) << line;
        std::string traced;
        for (std::string_view f : want)
            traced += std::string(f) + "\n";
        EXPECT_EQ(out.text(), traced);
    }
}

TEST(ReadWholeFile, ReadsEveryByteOrNothing) {
    TempDir dir;
    const std::string big(200000, 'x'); // more than one read
    // 200005 bytes in all; the distinct ending shows that the last, shorter part is not lost.
    dir.write("f", big + "\n,end");
    EXPECT_EQ(readWholeFile(dir / "f"), big + "\n,end");
    EXPECT_EQ(readWholeFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(readWholeFile(dir.path()), std::nullopt); // a directory opens but does not read
}

TEST(FileNames, AControlCharacterAnywhereMakesANameUnfit) {
    EXPECT_TRUE(controlFree("concert 1"));
    // In UTF-8 the accented letters are bytes above 0x7f. They must pass, while 0x7f itself, the
    // delete character, must not.
    EXPECT_TRUE(controlFree("salle été"));
    for (const char* bad : {"7\rconcert1", "a\tb", "end\n", "del\x7f"})
        EXPECT_FALSE(controlFree(bad)) << bad;
}

TEST(CommandLine, WithoutArgumentsTheDataIsFoundFromTheProgramAndHomeIsHOME) {
    const char* argv[] = {"orvilo"};
    const char* savedHome = std::getenv("HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string keep = savedHome ? savedHome : "";
    setenv("HOME", "/home/someone", 1);
    const auto line = readCommandLine(1, argv, {"orvilo", ""});
    // Put back before the first ASSERT, which would leave the test at once on failure.
    setenv("HOME", keep.c_str(), 1);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(line));
    const CommandLine& args = std::get<CommandLine>(line);
    EXPECT_EQ(args.home, "/home/someone");
    EXPECT_EQ(args.programs, programDir());
    EXPECT_EQ(args.install, dataDirFor(programDir()));
    // Tells directories that were found from directories that were typed.
    EXPECT_FALSE(args.given);

    const char* typed[] = {"orvilo", "inst", "home"};
    const auto given = readCommandLine(3, typed, {"orvilo", ""});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(given));
    EXPECT_EQ(std::get<CommandLine>(given).programs, "inst") << "the editor beside the images";
    EXPECT_TRUE(std::get<CommandLine>(given).given);
}

TEST(CommandLine, TheDataIsBesideABuildTreesProgramOrInShareOnceInstalled) {
    TempDir tmp;
    std::filesystem::create_directories(tmp / "build/gui");
    std::filesystem::create_directories(tmp / "usr/bin");
    // A folder with "gui" in it is its own data folder; for usr/bin the answer is the neighbouring
    // share/orvilo, which is not made here and need not exist.
    EXPECT_EQ(dataDirFor(tmp / "build"), tmp / "build");
    EXPECT_EQ(dataDirFor(tmp / "usr/bin"), tmp / "usr/share/orvilo");
}

TEST(AtomicFile, AStaleTemporaryOfAKilledSaveGoesAtTheNextSaveAndAFreshOneStays) {
    TempDir tmp;
    // A temporary's name is a dot, the saved file's name, ".saving-" and six characters.
    const std::string stale = tmp / ".concert.obj.saving-Ab12Cd";
    const std::string fresh = tmp / ".concert.obj.saving-Zz99Yy";
    const std::string other = tmp / ".studio.obj.saving-Ab12Cd";
    for (const std::string& f : {stale, fresh, other})
        std::ofstream(f) << "half a scene";
    // Five minutes is old enough to count as left over. The fresh one differs from the stale one
    // by its age, the other only by the file it belongs to, so both conditions are tested apart.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    std::filesystem::last_write_time(stale, old);
    std::filesystem::last_write_time(other, old);
    ASSERT_TRUE(writeFileAtomic(tmp / "concert.obj", "1,0,0,0,0,\n"));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "maybe another program's save";
    EXPECT_TRUE(std::filesystem::exists(other)) << "another file's";
    EXPECT_EQ(tmp.read("concert.obj"), "1,0,0,0,0,\n");
}

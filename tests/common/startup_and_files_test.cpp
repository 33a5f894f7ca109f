#include "common/startup.h"
#include "common/text_file.h"
#include "tests/support/capture.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(CommandLine, NeedsTwoDirectoriesAndIgnoresTheRest) {
    const char* full[] = {"orvilo", "inst", "home", "extra"};
    const auto args = parseCommandLine(4, full);
    ASSERT_TRUE(args);
    EXPECT_EQ(args->install, "inst");
    EXPECT_EQ(args->home, "home");

    const char* shortLine[] = {"orvilo", "inst"};
    Capture err(std::cerr);
    EXPECT_FALSE(parseCommandLine(2, shortLine));
    EXPECT_EQ(err.text(), "usage: orvilo INSTALL_DIR HOME_DIR\n");
}

TEST(AbsolutePath, AnchorsRelativePathsToTheWorkingDirectoryOnly) {
    char buf[4096];
    ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
    const std::string cwd = buf;
    EXPECT_EQ(absolutePath("/opt/x/"), "/opt/x/");
    EXPECT_EQ(absolutePath("inst"), cwd + "/inst");
    EXPECT_EQ(absolutePath("inst/"), cwd + "/inst/");
    EXPECT_EQ(absolutePath("my dir"), cwd + "/my dir");
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(CommaFields, TakesWhatPrecedesEachCommaAndTracesIt) {
    const std::pair<const char*, std::vector<std::string_view>> cases[] = {
        {"3,1,0.5,-0.25,0,", {"3", "1", "0.5", "-0.25", "0"}},
        {"3,1,0.5\r", {"3", "1"}}, // after the last comma: not a field
        {",,", {"", ""}},
        {"", {}},
    };
    for (const auto& [line, want] : cases) {
        Capture out;
        EXPECT_EQ(commaFields(line), want) << line;
        std::string traced;
        for (std::string_view f : want)
            traced += std::string(f) + "\n";
        EXPECT_EQ(out.text(), traced);
    }
}

TEST(ReadWholeFile, ReadsEveryByteOrNothing) {
    TempDir dir;
    const std::string big(200000, 'x'); // more than one read
    dir.write("f", big + "\n,end");
    EXPECT_EQ(readWholeFile(dir / "f"), big + "\n,end");
    EXPECT_EQ(readWholeFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(readWholeFile(dir.path()), std::nullopt); // a directory opens but does not read
}

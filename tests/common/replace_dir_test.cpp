/*
 * Checks on a real temporary directory that a staged folder takes the place of a target, whether
 * or not the target exists. An empty string means success and other text is an error; contents and
 * a listing then show what is left.
 */
#include "common/replace_dir.h"
#include "testsupport/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A bundle-like folder: a file that tells which build it came from.
void makeFolder(const TempDir& tmp, const std::string& name, const std::string& build) {
    // The folder must exist before the two files are written into it.
    fs::create_directories(tmp / name);
    tmp.write(name + "/manifest.ttl", build);
    tmp.write(name + "/plugin.so", build + " code");
}

std::vector<std::string> listing(const TempDir& tmp) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tmp.path()))
        names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplaceDirectory, PutsANewFolderInPlace) {
    TempDir tmp;
    makeFolder(tmp, "staged", "first");
    EXPECT_EQ(replaceDirectory(tmp / "staged", tmp / "x.lv2"), "");
    EXPECT_EQ(tmp.read("x.lv2/manifest.ttl"), "first");
    // One name left means that the staged folder was moved, not copied, and that nothing else
    // stays beside it.
    EXPECT_EQ(listing(tmp), std::vector<std::string>{"x.lv2"});
}

TEST(ReplaceDirectory, ReplacesAnOldFolderWholeAndRemovesIt) {
    TempDir tmp;
    makeFolder(tmp, "x.lv2", "old");
    tmp.write("x.lv2/only-in-old.ttl", "stale");
    makeFolder(tmp, "staged", "new");
    EXPECT_EQ(replaceDirectory(tmp / "staged", tmp / "x.lv2"), "");
    EXPECT_EQ(tmp.read("x.lv2/manifest.ttl"), "new");
    EXPECT_EQ(tmp.read("x.lv2/plugin.so"), "new code");
    EXPECT_FALSE(fs::exists(tmp / "x.lv2/only-in-old.ttl")) << "no file of the old one mixed in";
    EXPECT_EQ(listing(tmp), std::vector<std::string>{"x.lv2"});
}

TEST(ReplaceDirectory, AMissingFolderIsAnErrorAndChangesNothing) {
    TempDir tmp;
    makeFolder(tmp, "x.lv2", "old");
    // The wording of the error is left open; what counts is that the old folder survives.
    EXPECT_NE(replaceDirectory(tmp / "missing", tmp / "x.lv2"), "");
    EXPECT_EQ(tmp.read("x.lv2/manifest.ttl"), "old");
}

} // namespace

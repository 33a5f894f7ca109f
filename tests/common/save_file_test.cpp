/*
 * Checks a save that first makes the missing folders on its way, and the French sentences that
 * report it. One group of cases prepares a real directory, saves, and compares the outcome with
 * the disk; another fills in an outcome by hand to reach faults that are hard to provoke. The same
 * outcome feeds both texts: madeFoldersText after a success, whyNotSaved after a failure.
 */
#include "common/save_file.h"

#include "testsupport/temp_dir.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// What is on disk before the save of HOME/orvilo/DSP/salle.spc, HOME being
// the base; what the save then made, or where and why it stopped.
struct FolderCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // Runs on a fresh temporary directory just before the save.
    void (*before)(const TempDir& home);
    bool written;
    // Compared in order, the outer folder before the inner one.
    std::vector<std::string> made; // relative to HOME
    SaveFault fault;
    // Not looked at when the file was written.
    const char* stoppedAt; // relative to HOME
    // The errno values accepted, any one of them being enough; not looked at when the file was
    // written.
    std::vector<int> errors;
    // A fragment is enough. An empty one is found in any text, so "AllThere" leaves the sentence
    // unchecked here.
    const char* said; // words of whyNotSaved, or of madeFoldersText when written
};

void nothing(const TempDir&) {}
void dataFolder(const TempDir& home) {
    fs::create_directory(home / "orvilo");
}
void bothFolders(const TempDir& home) {
    fs::create_directories(home / "orvilo/DSP");
}
// A link to a folder counts as the folder itself: only DSP is then reported as made.
void linkedFolder(const TempDir& home) {
    fs::create_directory(home / "elsewhere");
    fs::create_directory_symlink(home / "elsewhere", home / "orvilo");
}
void fileForFolder(const TempDir& home) {
    home.write("orvilo", "not a folder\n");
}
// Takes away the base itself, which the save must not make again.
void noHome(const TempDir& home) {
    fs::remove_all(home.path());
}
void folderForFile(const TempDir& home) {
    fs::create_directories(home / "orvilo/DSP/salle.spc");
}
// Setting owner_read alone clears the write bits too. The folder stays writable, so the refusal
// has to come from the file.
void readOnlyFile(const TempDir& home) {
    fs::create_directories(home / "orvilo/DSP");
    home.write("orvilo/DSP/salle.spc", "old\n");
    fs::permissions(home / "orvilo/DSP/salle.spc", fs::perms::owner_read);
}

class MakingFolders : public ::testing::TestWithParam<FolderCase> {};

// One body serves successes and failures: the fields common to both come first, then a success
// returns early and the rest describes where and why the save stopped.
TEST_P(MakingFolders, MakesWhatIsMissingBelowTheBaseAndSaysWhereItStopped) {
    const FolderCase c = GetParam();
    TempDir home;
    c.before(home);
    const std::string path = home / "orvilo/DSP/salle.spc";
    // The base has a slash at its end here and none in
    // TheFirstSaveMakesTheFoldersAndTheNextMakesNone; both forms must work.
    const SaveOutcome o = saveMakingFolders(home.path() + "/", path, "1,1,0,0,0,\n");
    EXPECT_EQ(o.written, c.written);
    EXPECT_EQ(static_cast<bool>(o), c.written);
    // The outcome holds full paths, so the relative names of the table are put below this run's
    // directory first.
    std::vector<std::string> made;
    for (const std::string& m : c.made)
        made.push_back(home / m);
    EXPECT_EQ(o.made, made);
    EXPECT_EQ(o.fault, c.fault);
    if (c.written) {
        EXPECT_EQ(home.read("orvilo/DSP/salle.spc"), "1,1,0,0,0,\n");
        EXPECT_NE(madeFoldersText(o).find(c.said), std::string::npos) << madeFoldersText(o);
        EXPECT_EQ(whyNotSaved(o, path), "");
        return;
    }
    EXPECT_EQ(o.folder, home / c.stoppedAt);
    EXPECT_NE(std::find(c.errors.begin(), c.errors.end(), o.error), c.errors.end()) << o.error;
    EXPECT_NE(whyNotSaved(o, path).find(c.said), std::string::npos) << whyNotSaved(o, path);
    // After a failure no regular file may stand at the path, except with NotWritten: there an
    // older file, such as the read-only one, rightly remains.
    EXPECT_FALSE(fs::exists(path) && fs::is_regular_file(path) && c.fault != SaveFault::NotWritten);
}

// The last argument names the cases after their name field, so a failure shows "NoHome" rather
// than an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakingFolders,
    ::testing::Values(
        FolderCase{"AllThere", bothFolders, true, {}, SaveFault::None, "", {}, ""},
        FolderCase{
            "DspMissing", dataFolder, true, {"orvilo/DSP"}, SaveFault::None, "", {}, "(dossier "},
        FolderCase{"BothMissing",
                   nothing,
                   true,
                   {"orvilo", "orvilo/DSP"},
                   SaveFault::None,
                   "",
                   {},
                   "/orvilo, "},
        FolderCase{"DataFolderIsALink",
                   linkedFolder,
                   true,
                   {"orvilo/DSP"},
                   SaveFault::None,
                   "",
                   {},
                   "créé)"},
        FolderCase{"AFileWhereAFolderGoes",
                   fileForFolder,
                   false,
                   {},
                   SaveFault::FolderNotMade,
                   "orvilo",
                   {EEXIST, ENOTDIR},
                   "un fichier occupe ce chemin"},
        // The home directory is never made: a wrong one must show.
        FolderCase{"NoHome",
                   noHome,
                   false,
                   {},
                   SaveFault::FolderNotMade,
                   "orvilo",
                   {ENOENT},
                   "n'existe pas : vérifiez le dossier personnel"},
        FolderCase{"AFolderWhereTheFileGoes",
                   folderForFile,
                   false,
                   {},
                   SaveFault::NotWritten,
                   "orvilo/DSP",
                   {EISDIR},
                   "un dossier porte déjà ce nom"},
        FolderCase{"AReadOnlyFile",
                   readOnlyFile,
                   false,
                   {},
                   SaveFault::NotWritten,
                   "orvilo/DSP",
                   {EACCES},
                   "protégé en écriture : changez ses droits"}),
    [](const auto& info) { return std::string(info.param.name); });

// A configuration folder outside the home directory is made whole.
TEST(MakingFolders, FromTheRootEveryMissingFolderIsMade) {
    // The temporary directory already exists, so with "/" as the base only the two folders below
    // it are reported.
    TempDir dir;
    const SaveOutcome o = saveMakingFolders("/", dir / "config/orvilo/preferences.spc", "DAW=0\n");
    EXPECT_TRUE(o.written);
    EXPECT_EQ(o.made, (std::vector<std::string>{dir / "config", dir / "config/orvilo"}));
}

TEST(MakingFolders, TheFirstSaveMakesTheFoldersAndTheNextMakesNone) {
    TempDir home;
    // The home directory exists, so "orvilo" is the one folder made.
    EXPECT_EQ(saveMakingFolders(home.path(), home / "orvilo/a.obj", "").made.size(), 1u);
    const SaveOutcome again = saveMakingFolders(home.path(), home / "orvilo/b.obj", "");
    EXPECT_TRUE(again.written);
    EXPECT_TRUE(again.made.empty());
    EXPECT_EQ(madeFoldersText(again), "");
}

// Faults this process cannot bring about (it may run as root), said from what
// the system would answer.
struct ReasonCase {
    SaveFault fault;
    // An errno value; 0 goes with BadName, whose sentence rests on the fault alone.
    int error;
    const char* said;
};

class SavingFault : public ::testing::TestWithParam<ReasonCase> {};

// No save runs: the outcome is filled in by hand and only its wording is checked.
TEST_P(SavingFault, SaysWhyAndWhatToDo) {
    const ReasonCase c = GetParam();
    SaveOutcome o;
    o.fault = c.fault;
    o.error = c.error;
    o.folder = "/home/u/orvilo";
    const std::string said = whyNotSaved(o, "/home/u/orvilo/nowhere-on-disk.obj");
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
}

// The folder named depends on the fault. When /home/u/orvilo could not be made, the missing right
// is that of its parent, /home/u; when the file could not be written, it is that of /home/u/orvilo
// itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavingFault,
    ::testing::Values(
        ReasonCase{SaveFault::FolderNotMade, EACCES,
                   "le dossier /home/u/orvilo n'a pas pu être créé, faute de droit d'écrire "
                   "dans /home/u : vérifiez les droits"},
        ReasonCase{SaveFault::FolderNotMade, ENOSPC, "disque plein : libérez de la place"},
        ReasonCase{SaveFault::FolderNotMade, EROFS, "lecture seule"},
        ReasonCase{SaveFault::NotWritten, EACCES,
                   "pas le droit d'écrire dans le dossier /home/u/orvilo : vérifiez"},
        ReasonCase{SaveFault::NotWritten, ENOSPC, "disque plein"},
        ReasonCase{SaveFault::NotWritten, ENAMETOOLONG, "choisissez un nom plus court"},
        ReasonCase{SaveFault::BadName, 0, "caractère de contrôle"}));

} // namespace

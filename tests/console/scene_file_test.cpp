/*
 * Saves scenes to text files and loads them back, checking the bytes written, the trace, the error
 * text and what stays in memory after a failure. The fixture points home at a temporary directory
 * with an orvilo folder in it, where the scene called name lives in name.obj. Its helpers reach
 * that file directly, so a test can check one direction without relying on the other. Tests set
 * the shared tabEntree and objActif, call save or open, then compare the list, the captured
 * streams and the messages that reached daw.
 */
#include "console/scene_file.h"

#include "console/history.h"
#include "tests/support/console_fixture.h"
#include "tests/support/wrong_file.h"
#include "testsupport/temp_dir.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

class SceneFile : public ConsoleModelTest {
  protected:
    void SetUp() override {
        ConsoleModelTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so home is never set to an
        // empty path here.
        ASSERT_FALSE(dir.path().empty());
        home = dir.path();
        // Saving does not create this folder: without it, save reports an error, as the "no data
        // directory" case below expects.
        std::filesystem::create_directory(dir / "orvilo");
    }
    std::string file(const std::string& name) const { return dir.read("orvilo/" + name + ".obj"); }
    void writeFile(const std::string& name, const std::string& content) const {
        dir.write("orvilo/" + name + ".obj", content);
    }
    // The name goes into inpTextFileString as well as the argument, so the two agree in every save
    // and open made through these helpers.
    SceneResult save(const std::string& name) {
        inpTextFileString = name;
        return saveSpace(name);
    }
    SceneResult open(const std::string& name) {
        inpTextFileString = name;
        return openSpace(name);
    }

    TempDir dir;
};

TEST_F(SceneFile, SaveWritesOneLinePerObjectByteForByte) {
    // Numbers keep six significant digits: 0.123456789 becomes 0.123457, 100000 just fits, and
    // 1234567 switches to 1.23457e+06. The fields are track, group, x, y, z, each followed by a
    // comma.
    tabEntree = {object(3, 1, 0.5f, -0.25f, 0), object(0, 0, 0.123456789f, 0.00001f, -1),
                 object(-7, 31, 1.02f, 100000, 1234567)};
    Capture out;
    save("scene");
    EXPECT_EQ(file("scene"), "3,1,0.5,-0.25,0,\n"
                             "0,0,0.123457,1e-05,-1,\n"
                             "-7,31,1.02,100000,1.23457e+06,\n");
    EXPECT_EQ(out.text(), " save space scene\nfile :" + dir.path() + "/orvilo/scene.obj\n");
}

TEST_F(SceneFile, RoundTripKeepsTracksGroupsPositionsAndRebuildsTheRest) {
    // These coordinates need at most six significant digits, so the text gives back the same
    // floats and the checks below can be exact.
    tabEntree = {object(3, 1, 0.5f, -0.25f, 0), object(3, 7, 0.00001f, 1, -1),
                 object(12, 31, -0.125f, 0.75f, 0.375f)};
    // select and r are not in the file. They start at values other than the 0 and 0.04 expected
    // after loading, so values carried over would show.
    for (entree& e : tabEntree) {
        e.select = 1;
        e.r = 0.5f;
    }
    const std::vector<entree> saved = tabEntree;
    Capture out;
    save("round");
    tabEntree.clear();
    objActif = 2;
    open("round");
    ASSERT_EQ(tabEntree.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(i);
        const entree& e = tabEntree[i];
        EXPECT_EQ(e.track, saved[i].track);
        EXPECT_EQ(e.groupe, saved[i].groupe);
        EXPECT_EQ(e.x, saved[i].x);
        EXPECT_EQ(e.y, saved[i].y);
        EXPECT_EQ(e.z, saved[i].z);
        EXPECT_EQ(e.select, 0);
        EXPECT_EQ(e.r, 0.04f);
    }
    EXPECT_EQ(objActif, 2);
}

// The DAW hears the loaded scene at once, object by object in list order.
TEST_F(SceneFile, OpenSendsEveryLoadedObject) {
    writeFile("sent", "3,1,0.5,-0.25,0,\n3,7,1e-05,1,-1,\n12,31,-0.125,0.75,0.375,\n");
    tabEntree = {object(40, 0, 1, 1, 1)};
    Capture out;
    open("sent");
    // Three objects with three coordinates make nine messages. The third number is 1, 2 or 3 for
    // x, y or z; the groups 7 and 31 are not sent.
    const std::vector<ArdourArgs> want = {
        {3, 1, 1, 0.5f}, {3, 1, 2, -0.25f},   {3, 1, 3, 0},      {3, 1, 1, 0.00001f}, {3, 1, 2, 1},
        {3, 1, 3, -1},   {12, 1, 1, -0.125f}, {12, 1, 2, 0.75f}, {12, 1, 3, 0.375f},
    };
    EXPECT_EQ(ardourArgs(daw.receive(want.size())), want);
    EXPECT_EQ(daw.drain().size(), want.size()); // nothing for the object replaced
}

TEST_F(SceneFile, OpenTracesEachLineAndItsFields) {
    // A leading plus or space is accepted in a number. The trace shows the fields as typed, "+3"
    // and " 1", before the parsed values.
    writeFile("one", "+3, 1,0.5,-0.25,0,\n");
    Capture out;
    open("one");
    EXPECT_EQ(out.text(), " open space one\nfile :" + dir.path() +
                              "/orvilo/one.obj\nligne :+3, 1,0.5,-0.25,0,\n+3\n 1\n0.5\n-0.25\n0\n"
                              " dtrack 3 in 3 x 0.5 y -0.25 z 0\n");
    ASSERT_EQ(tabEntree.size(), 1u);
    EXPECT_EQ(tabEntree[0].track, 3);
    EXPECT_EQ(tabEntree[0].groupe, 1);
}

TEST_F(SceneFile, OpenKeepsTheActiveObjectOnlyIfItStillExists) {
    // The file holds two objects, so indices 0 and 1 survive. Index 2 is one past the end and
    // becomes noObject, as does the negative -3.
    const struct {
        std::int32_t before, after;
    } cases[] = {{0, 0}, {1, 1}, {2, noObject}, {noObject, noObject}, {-3, noObject}};
    writeFile("two", "1,0,0,0,0,\n2,0,0,0,0,\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        objActif = c.before;
        Capture out;
        open("two");
        EXPECT_EQ(objActif, c.after);
    }
}

// A line that does not make an object is skipped and named; its neighbours load.
TEST_F(SceneFile, MalformedLinesAreSkippedWithTheirLineNumber) {
    const char* bad[] = {
        "",                     // empty
        "1,2,0.5,0.5,",         // four fields
        "1,2,0.5,0.5,0.5,6,",   // six fields
        "1,2,0.5,0.5,0.5",      // last field without its comma
        "x,2,0.5,0.5,0.5,",     // track not a number
        "1,,0.5,0.5,0.5,",      // empty group
        "1,32,0.5,0.5,0.5,",    // group past the last colour
        "1,-1,0.5,0.5,0.5,",    // negative group
        "1,2,abc,0.5,0.5,",     // coordinate not a number
        "1,2,0.5,1e99,0.5,",    // coordinate beyond a float
        "99999999999,2,0,0,0,", // track beyond 32 bits
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        writeFile("bad", std::string("4,1,0.5,0,0,\n") + line + "\n5,2,0,-0.5,1,");
        // One good line is enough to replace the scene: track 9 must be gone afterwards, leaving
        // only tracks 4 and 5.
        tabEntree = {object(9, 9)};
        Capture out;
        Capture err(std::cerr);
        open("bad");
        ASSERT_EQ(tabEntree.size(), 2u);
        EXPECT_EQ(tabEntree[0].track, 4);
        EXPECT_EQ(tabEntree[1].track, 5); // a last line without newline counts
        EXPECT_EQ(tabEntree[1].y, -0.5f);
        EXPECT_EQ(err.text(), "Ligne 2 ignorée dans " + dir.path() + "/orvilo/bad.obj\n");
    }
}

// Just above the smallest normal float, a coordinate is saved as a subnormal.
TEST_F(SceneFile, CoordinatesTooSmallForANormalFloatLoadAndRoundTrip) {
    // 1e-40 is already subnormal and must not be refused as out of range. -1e-50 is too small even
    // for that and becomes a negative zero, which compares equal to 0 but is saved as "-0".
    writeFile("tiny", "0,0,0,0,1.1754944e-38,\n1,2,1e-40,-1e-50,0,\n");
    Capture out;
    Capture err(std::cerr);
    open("tiny");
    EXPECT_EQ(err.text(), "");
    ASSERT_EQ(tabEntree.size(), 2u);
    EXPECT_EQ(tabEntree[0].z, 1.1754944e-38f);
    EXPECT_EQ(tabEntree[1].x, 1e-40f);
    EXPECT_EQ(tabEntree[1].y, 0.0f);
    save("tiny");
    // Six digits round 1.1754944e-38 down to 1.17549e-38, below the smallest normal float, so the
    // second load has to accept a subnormal that save itself wrote.
    EXPECT_EQ(file("tiny"), "0,0,0,0,1.17549e-38,\n1,2,9.99995e-41,-0,0,\n");
    tabEntree.clear();
    open("tiny");
    EXPECT_EQ(err.text(), "");
    ASSERT_EQ(tabEntree.size(), 2u);
    EXPECT_EQ(tabEntree[0].z, 1.17549e-38f);
}

TEST_F(SceneFile, TextAfterTheFifthCommaIsIgnored) {
    // The fifth comma ends an object, so a carriage return or a word after it is dropped. A sixth
    // field closed by its own comma still makes the line malformed, as tested above.
    writeFile("tail", "4,1,0.5,0,0,\r\n5,2,0,0,0,comment\n");
    Capture out;
    Capture err(std::cerr);
    open("tail");
    EXPECT_EQ(tabEntree.size(), 2u);
    EXPECT_EQ(err.text(), "");
}

// The scene on screen survives a load that cannot take place.
TEST_F(SceneFile, FailedOpenKeepsTheScene) {
    // A directory carries the name of a scene file: the path exists, yet it must be reported like
    // a missing file.
    std::filesystem::create_directory(dir / "orvilo/folder.obj");
    const struct {
        const char* name;
        bool reported;
    } cases[] = {{"", false}, {"missing", true}, {"folder", true}};
    // An empty name is ignored without a message, while the other two are reported. In each case
    // both objects and the active index stay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tabEntree = {object(1, 2, 0.5f), object(3, 4)};
        objActif = 1;
        Capture out;
        Capture err(std::cerr);
        open(c.name);
        ASSERT_EQ(tabEntree.size(), 2u);
        EXPECT_EQ(tabEntree[0].x, 0.5f);
        EXPECT_EQ(objActif, 1);
        EXPECT_EQ(err.text(), c.reported ? "Erreur à l'ouverture du fichier!\n" : "");
    }
    EXPECT_TRUE(daw.drain().empty());
}

// Opening the wrong file must not empty the scene on screen.
TEST_F(SceneFile, AFileWithoutAValidLineKeepsTheScene) {
    // The second line under the layout's header looks like an object but has six fields, so it
    // does not count as valid either.
    const WrongFile cases[] = {
        blankLine,
        {"prose", "Dear DAW,\nplease pan.", 2},
        {"a layout's header", "sortie,canal\n1,2,0,0,0,9,\n", 2},
        binaryFile,
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("wrong", c.content);
        tabEntree = {object(1, 2, 0.5f), object(3, 4)};
        objActif = 1;
        Capture out;
        Capture err(std::cerr);
        open("wrong");
        ASSERT_EQ(tabEntree.size(), 2u);
        EXPECT_EQ(tabEntree[0].x, 0.5f);
        EXPECT_EQ(tabEntree[1].track, 3);
        EXPECT_EQ(objActif, 1);
        const std::string path = dir.path() + "/orvilo/wrong.obj";
        std::string want;
        // Each refused line is named first, then one closing message says that nothing was loaded.
        for (int i = 1; i <= c.lines; ++i)
            want += "Ligne " + std::to_string(i) + " ignorée dans " + path + "\n";
        want += "Aucune ligne valide dans " + path + " : rien n'est chargé.\n";
        EXPECT_EQ(err.text(), want);
    }
    EXPECT_TRUE(daw.drain().empty());
}

// A file of zero bytes is a valid empty scene and clears the list, unlike a file whose lines are
// all refused, which leaves the list alone. The two old lines must vanish on saving.
TEST_F(SceneFile, EmptySceneSavesAnEmptyFileThatOpensEmpty) {
    writeFile("empty", "1,1,1,1,1,\n2,2,2,2,2,\n");
    Capture out;
    save("empty");
    EXPECT_EQ(file("empty"), "");
    tabEntree = {object(1, 1)};
    open("empty");
    EXPECT_TRUE(tabEntree.empty());
}

TEST_F(SceneFile, SaveWithEmptyNameWritesNothing) {
    tabEntree = {object(1, 1)};
    Capture out;
    Capture err(std::cerr);
    save("");
    EXPECT_TRUE(std::filesystem::is_empty(dir / "orvilo"));
    EXPECT_EQ(err.text(), "");
}

// Root writes anywhere, so the failures come from paths that cannot exist.
TEST_F(SceneFile, SaveThatCannotWriteReportsIt) {
    std::filesystem::create_directory(dir / "fileHome");
    dir.write("fileHome/orvilo", "");
    dir.write("plain", "");
    // Each case breaks the path at a different level: no orvilo folder, a plain file in its place,
    // a plain file as home, and a name that points into a folder never created.
    const struct {
        const char* what;
        std::string home;
        const char* name;
    } cases[] = {{"no data directory", dir / "nowhere", "scene"},
                 {"data directory is a file", dir / "fileHome", "scene"},
                 {"home is a file", dir / "plain", "scene"},
                 {"subdirectory missing", dir.path(), "missing/scene"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        home = c.home;
        tabEntree = {object(1, 1)};
        Capture out;
        Capture err(std::cerr);
        save(c.name);
        EXPECT_EQ(err.text(), "Erreur à l'ouverture du fichier!\n");
        EXPECT_EQ(tabEntree.size(), 1u);
    }
}

TEST_F(SceneFile, SaveOverAReadOnlySceneIsRefusedAndKeepsIt) {
    writeFile("kept", "1,1,1,1,1,\n");
    // On POSIX, renaming a new file over this one needs write permission on the directory only, so
    // a save done that way has to check the file's own mode.
    ASSERT_EQ(chmod((dir / "orvilo/kept.obj").c_str(), 0444), 0);
    tabEntree = {object(7, 0, 0.5f)};
    Capture out;
    Capture err(std::cerr);
    save("kept");
    EXPECT_EQ(err.text(), "Erreur à l'ouverture du fichier!\n");
    EXPECT_EQ(file("kept"), "1,1,1,1,1,\n");
}

TEST_F(SceneFile, SaveReplacesAnExistingFileWhole) {
    // The new scene is shorter than the old file, so writing over it without truncating would
    // leave old lines behind.
    writeFile("over", "1,1,1,1,1,\n2,2,2,2,2,\n3,3,3,3,3,\n");
    tabEntree = {object(7, 0, 0.5f)};
    Capture out;
    save("over");
    EXPECT_EQ(file("over"), "7,0,0.5,0,0,\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "orvilo"),
                            std::filesystem::directory_iterator()),
              1); // no temporary left beside it
}

// A Return typed elsewhere must never become part of a file name, whatever
// path leads to the writer: refused with the usual message, nothing written.
TEST_F(SceneFile, ANameWithAControlCharacterIsRefused) {
    tabEntree = {object(7, 0)};
    // DEL, 0x7f, lies above the printable ASCII characters, so checking for codes below 0x20 alone
    // would let it through.
    for (const char* name : {"7\rconcert1", "tab\tbed", "bell\x07", "del\x7f"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(name)));
        Capture out;
        Capture err(std::cerr);
        EXPECT_EQ(save(name).outcome, SceneOutcome::ControlInName);
        EXPECT_EQ(err.text(), "Erreur à l'ouverture du fichier!\n");
        EXPECT_TRUE(std::filesystem::is_empty(dir / "orvilo"));
        EXPECT_EQ(savedSceneName, "");
    }
}

// What was last saved or loaded is the scene's name and its saved state.
TEST_F(SceneFile, SavingAndLoadingMakeTheSceneSavedUnderItsName) {
    tabEntree = {object(7, 0, 0.5f)};
    EXPECT_TRUE(sceneUnsaved());
    Capture out;
    EXPECT_EQ(save("first").outcome, SceneOutcome::Done);
    EXPECT_EQ(savedSceneName, "first");
    EXPECT_FALSE(sceneUnsaved());
    tabEntree[0].select = 1; // not kept in the file: no change to save
    EXPECT_FALSE(sceneUnsaved());
    // The unsaved state follows from comparing content, not from a flag set at each edit: putting
    // y back to 0 makes the scene saved again.
    tabEntree[0].y = 0.25f;
    EXPECT_TRUE(sceneUnsaved());
    tabEntree[0].y = 0;
    EXPECT_FALSE(sceneUnsaved()); // back as it was saved
    writeFile("other", "1,2,0,0,0,\n");
    // Only an existing file other than the current scene counts: "other" is on disk, "first" is
    // the current scene, and "new" does not exist.
    EXPECT_TRUE(savingOverAnotherScene("other"));
    EXPECT_FALSE(savingOverAnotherScene("first"));
    EXPECT_FALSE(savingOverAnotherScene("new"));
    const SceneResult loaded = open("other");
    EXPECT_EQ(loaded.outcome, SceneOutcome::Done);
    EXPECT_EQ(loaded.objects, 1u);
    EXPECT_EQ(savedSceneName, "other");
    EXPECT_FALSE(sceneUnsaved());
    Capture err(std::cerr);
    // A failed load leaves the name of the last successful one in place.
    EXPECT_EQ(open("missing").outcome, SceneOutcome::NotFound);
    EXPECT_EQ(savedSceneName, "other");
}

} // namespace

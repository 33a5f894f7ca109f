/*
 * Checks writing and reading of layout files, along with the planes, traces, error lines and
 * status messages that go with them. saveSpace and loadSpace work on the global file name, table
 * and planes, while saveLayout and loadLayout take the name as an argument. A save writes the
 * layout, a JSON file and an HTML table; a load rebuilds the table and derives the planes from the
 * heights. Many tests guard one rule: a load that fails leaves the model as it was.
 */
#include "editor/layout_file.h"

#include "common/status_line.h"
#include "editor/dsp_dir.h"
#include "editor/html_export.h"
#include "tests/editor/editor_home.h"
#include "tests/support/wrong_file.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <sys/stat.h>

namespace {

using Layout = EditorHomeTest;

// Ends with a line feed, so two failures in a row read as this string twice.
const std::string errorLine = "Erreur à l'ouverture du fichier!\n";

TEST_F(Layout, TwoSpeakersAreWrittenAsFiveCommaTerminatedFieldsPerLine) {
    tabSpeaker = {{1, 1, -0.5f, 0.25f, 0}, {2, 2, 0.5f, 0.25f, 0}};
    newFileString = "duo";
    Capture out;
    saveSpace();
    EXPECT_EQ(readDsp("duo.spc"), "1,1,-0.5,0.25,0,\n2,2,0.5,0.25,0,\n");
    EXPECT_EQ(out.lines(), std::vector<std::string>{"file :" + dspPath("duo.spc")});
    // The exact listing also shows that no temporary file stays behind.
    EXPECT_EQ(dspListing(), (std::vector<std::string>{"duo.html", "duo.json", "duo.spc"}));
}

TEST_F(Layout, ASavedTableReadsBackInOrderRoundedToSixDigits) {
    // Six significant digits survive: 1/3 becomes 0.333333 and 123456.7 becomes 123457. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would be a wider type.
    const std::vector<nSpeaker> saved = {
        {3, -7, 1.0f / 3, -1, 0.00001f},
        {0, 0, 123456.7f, 0.5f, -0.25f},
        {-2147483647 - 1, 2147483647, -0.999999f, 1e-7f, 0.5f},
    };
    tabSpeaker = saved;
    newFileString = "trip";
    {
        Capture out;
        saveSpace();
    }
    EXPECT_EQ(readDsp("trip.spc"), "3,-7,0.333333,-1,1e-05,\n"
                                   "0,0,123457,0.5,-0.25,\n"
                                   "-2147483648,2147483647,-0.999999,1e-07,0.5,\n");
    // Emptied so that what is compared afterwards can only come from the file.
    tabSpeaker.clear();
    Capture out;
    Capture err(std::cerr);
    loadSpace();
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(tabSpeaker,
              (std::vector<nSpeaker>{{3, -7, 0.333333f, -1, 0.00001f},
                                     {0, 0, 123457.0f, 0.5f, -0.25f},
                                     {-2147483647 - 1, 2147483647, -0.999999f, 1e-7f, 0.5f}}));
}

TEST_F(Layout, AnEmptyTableMakesAnEmptyFile) {
    newFileString = "nothing";
    Capture out;
    saveSpace();
    EXPECT_TRUE(dspExists("nothing.spc"));
    EXPECT_EQ(readDsp("nothing.spc"), "");
}

TEST_F(Layout, WithoutANameNothingIsWrittenAnywhere) {
    tabSpeaker = {{1, 1, 0, 0, 0}};
    Capture out;
    Capture err(std::cerr);
    saveSpace();
    // The path is traced before the empty name stops the save, hence a file name of just the
    // extension.
    EXPECT_EQ(out.lines(), std::vector<std::string>{"file :" + tmp.path() + "/orvilo/DSP/.spc"});
    EXPECT_EQ(err.text(), "");
    EXPECT_FALSE(std::filesystem::exists(tmp / "orvilo"));
}

TEST_F(Layout, AFailedWriteIsReportedAndLeavesNoTemporaryFileThenTheHtmlIsStillWritten) {
    tabSpeaker = {{1, 1, 0, 0, 0}};
    newFileString = "busy";
    std::filesystem::create_directories(dspPath("busy.spc")); // a directory cannot be replaced
    Capture out;
    Capture err(std::cerr);
    saveSpace();
    EXPECT_EQ(err.text(), errorLine);
    EXPECT_TRUE(std::filesystem::is_directory(dspPath("busy.spc")));
    // No busy.json: after the layout fails the JSON file is not written, but the HTML table is.
    EXPECT_EQ(dspListing(), (std::vector<std::string>{"busy.html", "busy.spc"}));
}

TEST_F(Layout, ADataPathThatIsNotADirectoryIsReported) {
    // A plain file takes the place of the data folder, so the folder cannot be made and both
    // writers fail.
    tmp.write("orvilo", "a file where the data directory should be");
    tabSpeaker = {{1, 1, 0, 0, 0}};
    newFileString = "blocked";
    Capture out;
    Capture err(std::cerr);
    saveSpace();
    EXPECT_EQ(err.text(), errorLine + errorLine); // the layout, then its HTML table
}

// The first save makes the data folders and says so; a later one says nothing
// of folders; one that cannot make them says why.
TEST_F(Layout, TheStatusLineSaysWhichFoldersWereMadeOrWhyNot) {
    const std::string data = tmp.path() + "/orvilo";
    tabSpeaker = {{1, 1, 0, 0, 0}};
    Capture out;
    Capture err(std::cerr);
    EXPECT_TRUE(saveLayout("salle"));
    // rfind with position 0 tests for a prefix: text may follow the list of files, but nothing may
    // come before the message.
    EXPECT_EQ(currentStatus().text.rfind("Disposition « salle » enregistrée dans " + data +
                                             "/DSP (dossiers " + data + ", " + data +
                                             "/DSP créés) : salle.spc, salle.json, salle.html",
                                         0),
              0u)
        << currentStatus().text;
    EXPECT_TRUE(saveLayout("salle"));
    EXPECT_EQ(currentStatus().text.find("créé"), std::string::npos) << currentStatus().text;

    // Removes the folders made by the first save so that a plain file can take their path.
    std::filesystem::remove_all(data);
    tmp.write("orvilo", "a file where the data folder goes");
    EXPECT_FALSE(saveLayout("salle"));
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
    EXPECT_NE(currentStatus().text.find("un fichier occupe ce chemin : renommez ou déplacez"),
              std::string::npos)
        << currentStatus().text;
}

TEST_F(Layout, CoordinatesTooSmallForANormalFloatLoad) {
    // The first two heights and positions lie below the smallest normal float and keep a reduced
    // precision; -1e-50 is too small even for that and becomes zero. None of them may count as a
    // malformed number.
    writeDsp("tiny.spc", "1,1,1.17549e-38,1e-40,-1e-50,\n");
    newFileString = "tiny";
    Capture out;
    Capture err(std::cerr);
    loadSpace();
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(tabSpeaker, (std::vector<nSpeaker>{{1, 1, 1.17549e-38f, 1e-40f, 0}}));
}

TEST_F(Layout, OneLineFileTracesTheLineItsFieldsAndItsPlane) {
    writeDsp("one.spc", "3,4,0.1,0.2,0.3,\n");
    newFileString = "one";
    Capture out;
    loadSpace();
    // Order of the trace: the path, the raw line, its five fields, then the plane that its height
    // starts.
    EXPECT_EQ(out.lines(),
              (std::vector<std::string>{"file :" + dspPath("one.spc"), "ligne :3,4,0.1,0.2,0.3,",
                                        "3", "4", "0.1", "0.2", "0.3", "nsp.z :0.3"}));
    EXPECT_EQ(tabSpeaker, (std::vector<nSpeaker>{{3, 4, 0.1f, 0.2f, 0.3f}}));
}

TEST_F(Layout, EachRunOfEqualHeightsStartsAPlaneAndTheLastOneIsActive) {
    writeDsp("runs.spc", "1,1,0,0,0,\n2,2,0,0,0,\n3,3,0,0,0.5,\n4,4,0,0,0,");
    newFileString = "runs";
    newPlan = {0.8f};
    newBoxPlan = {{550, 61}};
    planActif = 0.8f;
    Capture out;
    loadSpace();
    EXPECT_EQ(tabSpeaker.size(), 4u); // the last line has no line feed
    // Planes follow runs, not distinct values: heights 0, 0, 0.5, 0 give 0, 0.5, 0, with height 0
    // twice. The plane at 0.8 from before the load is gone.
    EXPECT_EQ(newPlan, (std::vector<float>{0, 0.5f, 0}));
    // A box sits at y = 225 - 205 * height: 0.5 gives 225 - 102.5 = 122.5. The marker posRightRed
    // uses the same y, at x 615.
    EXPECT_EQ(newBoxPlan, (std::vector<sf::Vector2f>{{550, 225}, {550, 122.5f}, {550, 225}}));
    EXPECT_EQ(planActif, 0);
    EXPECT_EQ(posRightRed, sf::Vector2f(615, 225));
    const auto lines = out.lines();
    // Four speakers but three plane traces, since the second speaker continues the first one's
    // run.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("nsp.z :", 0) == 0; }),
              3);
}

// Heights far outside the room keep their value; only their boxes are held
// off screen at a place a float can hold.
TEST_F(Layout, HeightsFarOutsideTheRoomPutTheirBoxesFarOffScreen) {
    // Multiplied by 205, each of these exceeds the largest float, about 3.4e38; 1.7e36 does so
    // only just, giving about 3.485e38. An unbounded box position would be infinite.
    const float heights[] = {1e37f, -1e37f, 3.4028235e38f, -3.4028235e38f, 1.7e36f};
    for (const float z : heights) {
        SCOPED_TRACE(z);
        std::ostringstream line;
        // Nine significant digits are enough for a float to be read back exactly, which the
        // equality checks below rely on.
        line << std::setprecision(9) << "1,1,0,0," << z << ",\n";
        writeDsp("far.spc", line.str());
        newFileString = "far";
        Capture out;
        loadSpace();
        ASSERT_EQ(tabSpeaker.size(), 1u);
        EXPECT_EQ(tabSpeaker[0].z, z);
        EXPECT_EQ(newPlan, std::vector<float>{z});
        EXPECT_EQ(planActif, z);
        ASSERT_EQ(newBoxPlan.size(), 1u);
        for (const sf::Vector2f p : {newBoxPlan[0], posRightRed}) {
            EXPECT_TRUE(std::isfinite(p.y));
            // Screen y grows downwards, so a great height goes far above the window, to a negative
            // y.
            EXPECT_TRUE(z > 0 ? p.y < -1e5f : p.y > 1e5f) << p.y;
        }
        EXPECT_EQ(newBoxPlan[0].x, 550);
        EXPECT_EQ(posRightRed.x, 615);
    }
}

TEST_F(Layout, MalformedLinesAreSkippedAndNamedOnStandardError) {
    writeDsp("rough.spc", "1,1,0.5,0.5,0,\n"             // 1
                          "1,2,0.5,-0.5,0.25\n"          // 2: last field not comma-terminated
                          "a,2,0,0,0,\n"                 // 3: output is not a number
                          "1,2,0,0,0,0,\n"               // 4: six fields
                          "99999999999,1,0,0,0.7,\n"     // 5: output beyond 32 bits
                          "1,2,x,0,0.7,\n"               // 6
                          "\n"                           // 7
                          "1,2,nan,0,0.7,\n"             // 8
                          "2,2,-0.5,0.5,0,\r\n"          // 9: text after the last comma ignored
                          "12abc,3, 0.25,1e-1 ,0.5,\n"); // 10: numbers read as far as they go
    newFileString = "rough";
    Capture out;
    Capture err(std::cerr);
    loadSpace();
    EXPECT_EQ(tabSpeaker,
              (std::vector<nSpeaker>{
                  {1, 1, 0.5f, 0.5f, 0}, {2, 2, -0.5f, 0.5f, 0}, {12, 3, 0.25f, 0.1f, 0.5f}}));
    EXPECT_EQ(newPlan, (std::vector<float>{0, 0.5f}));
    const auto errors = err.lines();
    const std::vector<int> skipped = {2, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(errors.size(), skipped.size());
    for (std::size_t i = 0; i < skipped.size(); ++i)
        EXPECT_NE(errors[i].find("Ligne " + std::to_string(skipped[i]) + " "), std::string::npos)
            << errors[i];
}

// One way for a load to fail. The name becomes part of the test's name, so it may hold only
// characters that GoogleTest accepts there.
struct FailedLoad {
    const char* name;
    const char* layout; // file name typed
    bool makeDirectory; // the layout path is a directory: it opens but does not read
    bool reportsError;
};

class LoadFailure : public Layout, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(LoadFailure, KeepsTheTableThePlanesAndTheActivePlane) {
    const FailedLoad& c = GetParam();
    // Another layout lies in the folder, so the folder exists and only the requested file is at
    // fault.
    writeDsp("other.spc", "9,9,0,0,0,\n");
    if (c.makeDirectory)
        std::filesystem::create_directories(dspPath(std::string(c.layout) + ".spc"));
    const std::vector<nSpeaker> table = {{1, 2, 0.5f, 0.5f, 0.25f}, {3, 4, 0, 0, -0.5f}};
    // Every global that a load replaces gets a known value first, and each is compared again after
    // the failure.
    tabSpeaker = table;
    newPlan = {0.25f, -0.5f};
    newBoxPlan = {{550, 173.75f}, {550, 327.5f}};
    planActif = -0.5f;
    posRightRed = {615, 327.5f};
    newFileString = c.layout;
    Capture out;
    Capture err(std::cerr);
    loadSpace();
    EXPECT_EQ(tabSpeaker, table);
    EXPECT_EQ(newPlan, (std::vector<float>{0.25f, -0.5f}));
    EXPECT_EQ(newBoxPlan, (std::vector<sf::Vector2f>{{550, 173.75f}, {550, 327.5f}}));
    EXPECT_EQ(planActif, -0.5f);
    EXPECT_EQ(posRightRed, sf::Vector2f(615, 327.5f));
    // The path is the only trace: no line of a file was reached.
    EXPECT_EQ(out.lines(),
              std::vector<std::string>{"file :" + dspPath(std::string(c.layout) + ".spc")});
    // An empty name is refused silently here; a missing or unreadable file gives the error line.
    EXPECT_EQ(err.text(), c.reportsError ? errorLine : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadFailure,
                         ::testing::Values(FailedLoad{"EmptyName", "", false, false},
                                           FailedLoad{"MissingFile", "absent", false, true},
                                           FailedLoad{"Unreadable", "folder", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening the wrong file must not empty the table on screen.
TEST_F(Layout, AFileWithoutAValidLineKeepsTheTableAndThePlanes) {
    // Each case gives the file's content and the number of lines it counts as. The scene's two
    // lines have too few fields, so they are reported twice, followed by the closing message:
    // three errors.
    const WrongFile cases[] = {
        blankLine,
        {"a scene's short lines", "3,1,0.5,-0.25\n4,1,0,", 2},
        binaryFile,
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeDsp("wrong.spc", c.content);
        const std::vector<nSpeaker> table = {{1, 2, 0.5f, 0.5f, 0.25f}};
        tabSpeaker = table;
        newPlan = {0.25f};
        newBoxPlan = {{550, 173.75f}};
        planActif = 0.25f;
        posRightRed = {615, 173.75f};
        newFileString = "wrong";
        Capture out;
        Capture err(std::cerr);
        loadSpace();
        EXPECT_EQ(tabSpeaker, table);
        EXPECT_EQ(newPlan, std::vector<float>{0.25f});
        EXPECT_EQ(newBoxPlan, (std::vector<sf::Vector2f>{{550, 173.75f}}));
        EXPECT_EQ(planActif, 0.25f);
        EXPECT_EQ(posRightRed, sf::Vector2f(615, 173.75f));
        const auto errors = err.lines();
        // One message per skipped line, plus the one saying that nothing was loaded.
        ASSERT_EQ(errors.size(), static_cast<std::size_t>(c.lines) + 1);
        EXPECT_EQ(errors.back(),
                  "Aucune ligne valide dans " + dspPath("wrong.spc") + " : rien n'est chargé.");
    }
}

TEST_F(Layout, LoadingAnEmptyFileEmptiesTheTableAndThePlanes) {
    // A file with no lines at all is a valid layout, the one an empty table is saved as. It
    // differs from a file whose lines are all malformed, which changes nothing.
    writeDsp("blank.spc", "");
    tabSpeaker = {{1, 2, 0, 0, 0}};
    newPlan = {0};
    newBoxPlan = {{550, 225}};
    newFileString = "blank";
    Capture out;
    loadSpace();
    EXPECT_TRUE(tabSpeaker.empty());
    EXPECT_TRUE(newPlan.empty());
    EXPECT_TRUE(newBoxPlan.empty());
}

// What the status line says after each save or open: the outcome, the name
// and the folder, in the user's language.
TEST_F(Layout, TheStatusLineSaysWhatWasSavedOrOpenedAndWhyNot) {
    const std::string dir = tmp.path() + "/orvilo/DSP";
    struct Case {
        std::string name;
        bool save;
        bool done;
        std::vector<std::string> words;
    };
    // The order matters: the second case opens the file that the first one saved. Both speakers
    // have output 1, hence the warning about a duplicate, and both are at height 0, hence one
    // plane.
    const std::vector<Case> cases = {
        {"salle",
         true,
         true,
         {"« salle » enregistrée dans " + dir, "salle.spc", "salle.json", "salle.html",
          "Sortie 1 en double"}},
        {"salle", false, true, {"« salle » ouverte", "2 haut-parleurs", "1 plan"}},
        {"absente", false, false, {"« absente » introuvable dans " + dir}},
        {"", false, false, {"tapez d'abord le nom"}},
        {"", true, false, {"tapez d'abord le nom"}},
        {"bad\rname", true, false, {"caractère de contrôle"}},
        {"vide", false, false, {"Aucune ligne valide"}},
    };
    writeDsp("vide.spc", "pas une ligne\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (c.save ? " saved" : " opened"));
        tabSpeaker = {{1, 1, 0, 0, 0}, {1, 2, 0.5f, 0, 0}};
        // Cleared so that a message left by the previous case cannot satisfy this one.
        clearStatus();
        Capture out;
        Capture err(std::cerr);
        EXPECT_EQ(c.save ? saveLayout(c.name) : loadLayout(c.name), c.done);
        EXPECT_EQ(currentStatus().kind, c.done ? StatusKind::Done : StatusKind::Refused);
        for (const std::string& w : c.words)
            EXPECT_NE(currentStatus().text.find(w), std::string::npos) << currentStatus().text;
    }
    // Only the first two cases succeeded; the refused ones left the layout's name alone.
    EXPECT_EQ(nomDisposition, "salle");
}

// Whatever path leads to a writer, a name holding a control character writes nothing.
TEST_F(Layout, NoFileNameWithAControlCharacterIsEverWritten) {
    tabSpeaker = {{1, 1, 0, 0, 0}};
    for (const std::string& name :
         std::vector<std::string>{"7\rconcert", "a\tb", "x\ny", "del\x7f"}) {
        newFileString = name;
        Capture out;
        Capture err(std::cerr);
        EXPECT_FALSE(saveSpace());
        EXPECT_EQ(err.text(), errorLine + errorLine) << name; // the layout, then its HTML table
        // The writers are also called directly, so each must refuse the name itself and not count
        // on saveSpace.
        EXPECT_FALSE(writeDspFile(dspFilePath(".dsp"), "x"));
        EXPECT_FALSE(saveTableauHtml(name));
    }
    EXPECT_TRUE(dspListing().empty());
}

} // namespace

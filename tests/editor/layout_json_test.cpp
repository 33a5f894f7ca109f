/*
 * Checks the conversion between the speaker table and a JSON layout given by azimuth, elevation
 * and radius, in both directions. The first tests call layoutJson and layoutFromJson on text built
 * by speakerJson and layoutOf; the later ones go through loadSpace and saveSpace on real files,
 * then inspect the shared tabSpeaker, newPlan, newBoxPlan and planActif. Import divides positions
 * by the largest coordinate found, so that the speaker farthest along an axis lands on a wall at
 * 1. newFileString must be set before loadSpace, since it names the files to look for.
 */
#include "editor/layout_json.h"

#include "editor/layout_file.h"
#include "tests/editor/editor_home.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
using LayoutJson = EditorHomeTest;

constexpr float tolerance = 1e-5f;
constexpr double pi = 3.14159265358979323846;

std::string speakerJson(double az, double el, double r, int channel, bool imaginary = false) {
    return Json{{"Azimuth", az},      {"Elevation", el}, {"Radius", r}, {"IsImaginary", imaginary},
                {"Channel", channel}, {"Gain", 1.0}}
        .dump();
}

// Elements are pasted in as raw text, so a test can pass a damaged one such as "3" or an object
// short of a key. No elements gives [], which is still valid JSON.
std::string layoutOf(const std::vector<std::string>& speakers) {
    std::string list;
    for (const std::string& s : speakers)
        list += (list.empty() ? "" : ",") + s;
    return R"({"Name":"t","Description":"d","LoudspeakerLayout":{"Name":"t","Loudspeakers":[)" +
           list + "]}}";
}

// The fatal ASSERT macros need a function returning void, so a failed import is recorded with
// ADD_FAILURE and yields an empty table; callers must assert the size before indexing it.
std::vector<nSpeaker> imported(const std::string& text) {
    const JsonImport result = layoutFromJson(text);
    if (const auto* error = std::get_if<JsonError>(&result)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<std::vector<nSpeaker>>(result);
}

// An import that succeeds gives an empty string, in which no expected message can be found, so a
// text accepted by mistake still fails its test.
std::string importError(const std::string& text) {
    const JsonImport result = layoutFromJson(text);
    const auto* error = std::get_if<JsonError>(&result);
    return error ? error->message : "";
}

void expectNear(const nSpeaker& got, const nSpeaker& want) {
    EXPECT_EQ(got.sortie, want.sortie);
    EXPECT_EQ(got.canal, want.canal);
    EXPECT_NEAR(got.x, want.x, tolerance) << got;
    EXPECT_NEAR(got.y, want.y, tolerance) << got;
    EXPECT_NEAR(got.z, want.z, tolerance) << got;
}

// The front is x = 1, the left y = -1 (the top of the plan), up z = 1.
TEST(LayoutJsonDirections, TheSquareAtFortyFiveAndOneThirtyFiveDegreesBothWays) {
    // Front left is (1, -1), so its azimuth is atan2(1, 1) = 45 degrees, positive towards the
    // left, and its radius is sqrt(1 + 1) = 1.414.
    const std::vector<nSpeaker> square = {
        {1, 1, 1, -1, 0},  // front left
        {2, 2, 1, 1, 0},   // front right
        {3, 3, -1, -1, 0}, // back left
        {4, 4, -1, 1, 0},  // back right
    };
    const Json out = Json::parse(layoutJson(square, "square"));
    EXPECT_EQ(out["Name"], "square");
    EXPECT_EQ(out["LoudspeakerLayout"]["Name"], "square");
    const Json& speakers = out["LoudspeakerLayout"]["Loudspeakers"];
    ASSERT_EQ(speakers.size(), 4u);
    const double azimuths[] = {45, -45, 135, -135};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(speakers[i]["Azimuth"].get<double>(), azimuths[i]);
        EXPECT_DOUBLE_EQ(speakers[i]["Elevation"].get<double>(), 0);
        EXPECT_NEAR(speakers[i]["Radius"].get<double>(), std::sqrt(2.0), 1e-6);
        EXPECT_EQ(speakers[i]["IsImaginary"], false);
        EXPECT_EQ(speakers[i]["Channel"], static_cast<int>(i + 1));
        EXPECT_DOUBLE_EQ(speakers[i]["Gain"].get<double>(), 1.0);
    }

    // Back again, at half the size: the corners of the room.
    const std::vector<nSpeaker> back = imported(layoutOf({
        speakerJson(45, 0, 0.5, 1),
        speakerJson(-45, 0, 0.5, 2),
        speakerJson(135, 0, 0.5, 3),
        speakerJson(-135, 0, 0.5, 4),
    }));
    // Radius 0.5 at 45 degrees gives coordinates of 0.354; dividing by the largest coordinate
    // brings them to 1, whereas dividing by the radius would stop at 0.707.
    ASSERT_EQ(back.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        expectNear(back[i], square[i]);
}

TEST(LayoutJsonDirections, EachAxisAndItsAngles) {
    struct Case {
        nSpeaker speaker;
        double azimuth, elevation;
    };
    // Straight back could be called 180 or -180, and the export must give 180. Straight up and
    // straight down have no azimuth of their own; 0 is expected there.
    const Case cases[] = {
        {{1, 1, 1, 0, 0}, 0, 0},    // front
        {{2, 2, 0, -1, 0}, 90, 0},  // left
        {{3, 3, 0, 1, 0}, -90, 0},  // right
        {{4, 4, -1, 0, 0}, 180, 0}, // back
        {{5, 5, 0, 0, 1}, 0, 90},   // above
        {{6, 6, 0, 0, -1}, 0, -90}, // below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker.sortie);
        const Json s =
            Json::parse(layoutJson({c.speaker}, "axis"))["LoudspeakerLayout"]["Loudspeakers"][0];
        EXPECT_DOUBLE_EQ(s["Azimuth"].get<double>(), c.azimuth);
        EXPECT_DOUBLE_EQ(s["Elevation"].get<double>(), c.elevation);
        EXPECT_DOUBLE_EQ(s["Radius"].get<double>(), 1);
        // Radius 3 goes in instead of the exported 1: a lone speaker sets the scale itself, so it
        // lands on the wall whatever its distance.
        const std::vector<nSpeaker> back =
            imported(layoutOf({speakerJson(c.azimuth, c.elevation, 3, c.speaker.sortie)}));
        ASSERT_EQ(back.size(), 1u);
        expectNear(back[0], c.speaker);
    }
}

// The real speakers are at distances 2 and 1, so they end at 1 and 0.5. Counting the imaginary one
// at 50 would shrink the front speaker to 2 / 50 = 0.04. Channels 7 and 9 are kept, not
// renumbered.
TEST(LayoutJsonImport, ImaginarySpeakersAreSkippedAndDoNotScaleTheRoom) {
    const std::vector<nSpeaker> got = imported(layoutOf({
        speakerJson(0, 0, 2, 7),
        speakerJson(0, -90, 50, 0, true),
        speakerJson(90, 0, 1, 9),
    }));
    ASSERT_EQ(got.size(), 2u);
    expectNear(got[0], {7, 7, 1, 0, 0});
    expectNear(got[1], {9, 9, 0, -0.5f, 0});
}

TEST(LayoutJsonImport, AnEmptyOrAllCentredLayoutStaysInTheRoom) {
    EXPECT_TRUE(imported(layoutOf({})).empty());
    // With radius 0 the largest coordinate is 0 and gives no scale; dividing 0 by it would produce
    // NaN, while exact zeros are expected.
    const std::vector<nSpeaker> centred = imported(layoutOf({speakerJson(30, 10, 0, 1)}));
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_EQ(centred[0], (nSpeaker{1, 1, 0, 0, 0}));
}

TEST(LayoutJsonImport, BadTextOrAMissingKeyIsExplained) {
    struct Case {
        std::string text, says;
    };
    const std::string good = speakerJson(0, 0, 1, 1);
    // Speakers are counted from 1 in the messages, so a bad element after a good one is
    // "haut-parleur 2". A channel must be a whole number that fits an int: 1.5 breaks the first
    // condition and 3e9, above 2147483647, the second.
    const Case cases[] = {
        {"", "syntaxe"},
        {"{\"LoudspeakerLayout\": ", "syntaxe"},
        {"[]", "un objet est attendu"},
        {"{}", "\"LoudspeakerLayout\" absente"},
        {R"({"LoudspeakerLayout": {}})", "\"Loudspeakers\" absente"},
        {R"({"LoudspeakerLayout": {"Loudspeakers": {}}})", "pas une liste"},
        {layoutOf({good, "3"}), "objet attendu (haut-parleur 2)"},
        {layoutOf({good, R"({"Elevation":0,"Radius":1,"IsImaginary":false,"Channel":2})"}),
         "\"Azimuth\" absente (haut-parleur 2)"},
        {layoutOf({R"({"Azimuth":0,"Elevation":0,"Radius":1,"Channel":2})"}),
         "\"IsImaginary\" absente (haut-parleur 1)"},
        {layoutOf({R"({"Azimuth":0,"Elevation":0,"Radius":1,"IsImaginary":false})"}),
         "\"Channel\" absente (haut-parleur 1)"},
        {layoutOf({R"({"Azimuth":"0","Elevation":0,"Radius":1,"IsImaginary":false,"Channel":1})"}),
         "\"Azimuth\" n'est pas un nombre"},
        {layoutOf({R"({"Azimuth":0,"Elevation":0,"Radius":1,"IsImaginary":0,"Channel":1})"}),
         "\"IsImaginary\" n'est pas un booléen"},
        {layoutOf({speakerJson(0, 0, -1, 1)}), "\"Radius\" négatif"},
        {layoutOf({R"({"Azimuth":0,"Elevation":0,"Radius":1,"IsImaginary":false,"Channel":1.5})"}),
         "\"Channel\" n'est pas un entier"},
        {layoutOf({R"({"Azimuth":0,"Elevation":0,"Radius":1,"IsImaginary":false,"Channel":3e9})"}),
         "\"Channel\" n'est pas un entier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NE(importError(c.text).find(c.says), std::string::npos) << importError(c.text);
    }
}

TEST_F(LayoutJson, ARingWithAnElevatedRingImportsAsTwoPlanes) {
    std::vector<std::string> speakers;
    for (int i = 0; i < 8; ++i)
        speakers.push_back(speakerJson(i * 45, 0, 1.5, i + 1));
    // Measured elevations: one ring, one plane all the same.
    const double elevations[] = {35, 35.0001, 34.9999, 35.00002};
    // The sines of these elevations differ as floats, for example 0.5735764 for 35 degrees and
    // 0.5735779 for 35.0001. They share one plane only because the import rounds heights, here to
    // 0.574.
    for (int i = 0; i < 4; ++i)
        speakers.push_back(speakerJson(45 + i * 90, elevations[i], 1.5, 9 + i));
    writeDsp("dome.json", layoutOf(speakers));
    newFileString = "dome";
    Capture out;
    Capture err(std::cerr);
    loadSpace();
    EXPECT_EQ(err.text(), "");
    ASSERT_EQ(tabSpeaker.size(), 12u);
    expectNear(tabSpeaker[0], {1, 1, 1, 0, 0});  // front, on the wall
    expectNear(tabSpeaker[2], {3, 3, 0, -1, 0}); // left
    expectNear(tabSpeaker[5], {6, 6, -0.707107f, 0.707107f, 0});
    const float height = 0.574f; // sin 35 degrees, rounded
    const float flat = static_cast<float>(std::cos(35 * pi / 180) * std::sqrt(0.5));
    expectNear(tabSpeaker[8], {9, 9, flat, -flat, height});
    // Exact equality, without a tolerance: newPlan gets an entry for each distinct height, so the
    // slightest difference would add a plane.
    for (std::size_t i = 8; i < 12; ++i)
        EXPECT_EQ(tabSpeaker[i].z, height);
    EXPECT_EQ(newPlan, (std::vector<float>{0, height}));
    EXPECT_EQ(newBoxPlan.size(), 2u);
    EXPECT_EQ(planActif, height);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"file :" + dspPath("dome.spc"),
                                                     "file :" + dspPath("dome.json"), "nsp.z :0",
                                                     "nsp.z :0.574"}));
}

TEST_F(LayoutJson, ALayoutSavedAsJsonComesBackThroughTheTable) {
    // The largest coordinate is already 1, so the import's scaling leaves the positions alone. A
    // layout that stopped short of the walls would come back enlarged.
    const std::vector<nSpeaker> original = {
        {1, 1, 1, -0.5f, 0},        {2, 2, 0.25f, 1, 0},      {0, 0, -0.75f, -0.25f, 0},
        {4, 4, 0.5f, 0.5f, 0.667f}, {5, 5, -1, 0.1f, 0.667f}, {6, 6, 0, 0, 1},
    };
    writeDsp("trip.spc", layoutText(original));
    newFileString = "trip";
    Capture out;
    Capture err(std::cerr);
    loadSpace();
    ASSERT_EQ(tabSpeaker, original);
    saveSpace();
    ASSERT_TRUE(dspExists("trip.json"));
    // With the layout file gone, loadSpace has to fall back on the JSON written by saveSpace; the
    // unrelated speaker put in the table next proves that the result was really loaded.
    std::filesystem::remove(dspPath("trip.spc"));
    tabSpeaker = {{9, 9, 0, 0, 0}};
    loadSpace();
    EXPECT_EQ(err.text(), "");
    ASSERT_EQ(tabSpeaker.size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(tabSpeaker[i], original[i]);
        EXPECT_EQ(tabSpeaker[i].z, original[i].z); // heights exact, so the planes come back
    }
    EXPECT_EQ(newPlan, (std::vector<float>{0, 0.667f, 1}));
}

TEST_F(LayoutJson, TheLayoutFileWinsOverTheJson) {
    writeDsp("both.spc", "3,4,0.1,0.2,0.3,\n");
    writeDsp("both.json", layoutOf({speakerJson(0, 0, 1, 1)}));
    newFileString = "both";
    Capture out;
    loadSpace();
    EXPECT_EQ(tabSpeaker, (std::vector<nSpeaker>{{3, 4, 0.1f, 0.2f, 0.3f}}));
}

TEST_F(LayoutJson, ABadFileLeavesTheTableAndPlanesAsTheyWere) {
    const std::vector<nSpeaker> before = {{1, 1, 0.5f, 0.5f, 0}};
    // The last text has a good speaker before a broken one, which catches a loader that fills the
    // table as it reads: nothing may change until the whole text has been accepted.
    const std::string texts[] = {"{not json", "{}",
                                 layoutOf({speakerJson(0, 0, 1, 1), R"({"Azimuth":0})"})};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        tabSpeaker = before;
        newPlan = {0};
        newBoxPlan = {{550, 225}};
        planActif = 0;
        writeDsp("bad.json", text);
        newFileString = "bad";
        Capture out;
        Capture err(std::cerr);
        loadSpace();
        EXPECT_EQ(tabSpeaker, before);
        EXPECT_EQ(newPlan, std::vector<float>{0});
        EXPECT_EQ(newBoxPlan.size(), 1u);
        EXPECT_EQ(planActif, 0);
        const std::vector<std::string> lines = err.lines();
        ASSERT_EQ(lines.size(), 1u);
        // rfind with position 0 tests for a prefix: the line must begin with the path and this
        // wording, whatever reason follows.
        EXPECT_EQ(lines[0].rfind(dspPath("bad.json") + " : Disposition JSON", 0), 0u);
    }
}

TEST_F(LayoutJson, NeitherFileIsTheUsualOpeningError) {
    tabSpeaker = {{1, 1, 0, 0, 0}};
    newFileString = "absent";
    Capture out;
    Capture err(std::cerr);
    loadSpace();
    EXPECT_EQ(err.text(), "Erreur à l'ouverture du fichier!\n");
    EXPECT_EQ(tabSpeaker.size(), 1u);
}

} // namespace

/*
 * Feeds planSession scene and layout text and checks which alternative of the returned variant
 * comes back: a SessionPlan, or a std::string saying why there is none. Two plain tests look at
 * track count, outputs and start positions, and two parameterized suites compare exact French
 * warnings and refusals. Each test asserts the alternative first, because std::get throws on the
 * wrong one.
 */
#include "session/session_plan.h"

#include <gtest/gtest.h>

namespace {

// The first field is the output. The third speaker has 0 there, so the first test expects outputs
// 1, 2 and 4 from these four rows, and no warning.
const std::string square = "1,1,0.9,0.9,0,\n2,2,-0.9,0.9,0,\n0,9,0,0,0,\n4,4,0.9,-0.9,0,\n";

TEST(SessionPlan, OneTrackPerStripUpToTheHighestTrackAndOneOutputPerSpeakerWithOne) {
    const auto planned = planSession("2,0,0,0,0,\n5,1,0.5,0,0,\n", square);
    ASSERT_TRUE(std::holds_alternative<SessionPlan>(planned));
    const SessionPlan& plan = std::get<SessionPlan>(planned);
    EXPECT_EQ(plan.trackCount, 5) << "tracks 1, 3 and 4 are made too, or strip 5 would be track 3";
    EXPECT_EQ(plan.outputs, (std::vector<std::int32_t>{1, 2, 4})) << "in table order";
    EXPECT_TRUE(plan.warnings.empty());
}

TEST(SessionPlan, EachTrackStartsWhereTheScenesLastObjectOnItIs) {
    // Track 3 opens and closes the scene: its last row wins, so -0.5, 0.25, 0 replaces 0.5, -0.25,
    // 0.75, and it still comes after track 1 in the result.
    const auto planned = planSession(
        "3,0,0.5,-0.25,0.75,\n0,0,0.9,0.9,0.9,\n1,4,1e-05,0,-1,\n3,1,-0.5,0.25,0,\n", square);
    ASSERT_TRUE(std::holds_alternative<SessionPlan>(planned));
    EXPECT_EQ(std::get<SessionPlan>(planned).positions,
              (std::vector<TrackPosition>{{1, 1e-05f, 0, -1}, {3, -0.5f, 0.25f, 0}}))
        << "by track; x, y, z as the file has them; track 0 has no strip";
}

struct Warned {
    const char* scene;
    const char* layout;
    // Compared as a whole vector, so a missing, extra or reordered warning fails the case.
    std::vector<std::string> warnings;
};

class SessionWarnings : public ::testing::TestWithParam<Warned> {};

TEST_P(SessionWarnings, NameWhatTheDawWillNotHear) {
    const auto planned = planSession(GetParam().scene, GetParam().layout);
    ASSERT_TRUE(std::holds_alternative<SessionPlan>(planned));
    EXPECT_EQ(std::get<SessionPlan>(planned).warnings, GetParam().warnings);
}

// Every case keeps an object on track 1 and a speaker with a positive output, since a scene or
// layout with nothing usable is refused instead of planned. Line numbers in the warnings count
// from 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionWarnings,
    ::testing::Values(
        Warned{"1,0,0,0,0,\n0,3,0.5,0,0,\n-2,1,0,0,0,\n",
               "1,1,0,0,0,\n",
               {"Scène, ligne 2 : l'objet est sur la piste 0, qu'aucune piste du DAW ne reçoit",
                "Scène, ligne 3 : l'objet est sur la piste -2, qu'aucune piste du DAW ne reçoit"}},
        // Lines the console would skip: a group outside the 32, four fields.
        Warned{"1,0,0,0,0,\n2,32,0,0,0,\n3,0,0,0,\n",
               "1,1,0,0,0,\n",
               {"Scène, ligne 2 ignorée", "Scène, ligne 3 ignorée"}},
        Warned{"1,0,0,0,0,\n",
               "-3,1,0,0,0,\nnot a speaker\n2,2,0,0,0,\n",
               {"Disposition, ligne 1 : sortie -3, reliée à aucune sortie de l'interface",
                "Disposition, ligne 2 ignorée"}}));

struct Refused {
    const char* scene;
    const char* layout;
    const char* why;
};

class SessionRefusals : public ::testing::TestWithParam<Refused> {};

TEST_P(SessionRefusals, SayWhy) {
    const auto planned = planSession(GetParam().scene, GetParam().layout);
    ASSERT_TRUE(std::holds_alternative<std::string>(planned));
    EXPECT_EQ(std::get<std::string>(planned), GetParam().why);
}

// The pointers from square.c_str() stay valid because square is a constant that lives as long as
// the process. Track 1025 is the first one past the limit of 1024.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionRefusals,
    ::testing::Values(Refused{"", square.c_str(),
                              "La scène ne contient aucun objet ; placez-en dans le pupitre et "
                              "enregistrez la scène"},
                      Refused{
                          "0,0,0,0,0,\n", square.c_str(),
                          "Aucun objet de la scène n'est sur une piste de 1 à 1024 ; donnez-leur "
                          "une piste dans le pupitre et enregistrez la scène"},
                      Refused{"1025,0,0,0,0,\n", square.c_str(),
                              "Piste 1025 : au plus 1024 pistes ; changez la piste de ces objets "
                              "dans le pupitre et enregistrez la scène"},
                      Refused{"1,0,0,0,0,\n", "0,1,0,0,0,\n",
                              "Aucune enceinte de la disposition n'a de sortie ; donnez-leur une "
                              "sortie dans l'éditeur et enregistrez la disposition"}));

} // namespace

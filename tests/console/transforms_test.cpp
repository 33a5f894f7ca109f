#include "console/history.h"
#include "console/transforms.h"

#include "tests/support/console_fixture.h"

#include <cmath>

namespace {

using Transforms = ConsoleModelTest;

float distance(float p, float q, float cp = 0, float cq = 0) {
    return std::hypot(p - cp, q - cq);
}

// One step of rotateY3D at the start-up 0.1 degrees turns the active object
// alone about the origin: from z 1 a little towards x, its height kept.
TEST_F(Transforms, RotationStepTurnsAboutTheOriginByPTheta) {
    tabEntree = {object(0, 0, 0, 0.5f, 1)};
    objActif = 0;
    rotateY3D();
    EXPECT_FLOAT_EQ(tabEntree[0].z, 0.9999985f);
    EXPECT_NEAR(tabEntree[0].x, 0.0017453f, 1e-7);
    EXPECT_EQ(tabEntree[0].y, 0.5f);
}

// Each function turns its own pair, clockwise as its view shows it (p across,
// q downward), and leaves the third coordinate alone.
TEST_F(Transforms, EachRotationTurnsItsOwnPairClockwise) {
    const struct {
        const char* name;
        void (*rotate)();
        float entree::*p;
        float entree::*q;
        float entree::*other;
    } cases[] = {{"Y", rotateY3D, &entree::z, &entree::x, &entree::y},
                 {"X", rotateX3D, &entree::z, &entree::y, &entree::x},
                 {"Z", rotateZ3D, &entree::x, &entree::y, &entree::z}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetConsoleModel();
        entree e = object(0, 0);
        e.*c.p = 0.5f;
        e.*c.other = -0.75f;
        tabEntree = {e};
        objActif = 0;
        pTheta = 90;
        c.rotate();
        EXPECT_NEAR(tabEntree[0].*c.p, 0, 1e-6);
        EXPECT_NEAR(tabEntree[0].*c.q, 0.5f, 1e-6); // right of centre goes down
        EXPECT_EQ(tabEntree[0].*c.other, -0.75f);
    }
}

// Clamping a turned position pulls the object inward for good: a corner
// object would slide to 0.9645 after one 2 degree step.
TEST_F(Transforms, RepeatedRotationNeverPullsObjectsTowardsTheCentre) {
    const struct {
        float z, x;
    } starts[] = {{1, 1}, {-1, 1}, {0.95f, 0.6f}, {1, -0.5f}, {0.3f, -0.2f}, {-1, -1}};
    for (const auto& s : starts) {
        SCOPED_TRACE(std::to_string(s.z) + ", " + std::to_string(s.x));
        resetConsoleModel();
        tabEntree = {object(0, 0, s.x, 0, s.z)};
        objActif = 0;
        pTheta = 2;
        const float before = distance(s.z, s.x);
        for (int step = 0; step < 400; ++step) {
            rotateY3D();
            const entree& e = tabEntree[0];
            ASSERT_LE(std::fabs(e.z), 1);
            ASSERT_LE(std::fabs(e.x), 1);
            ASSERT_NEAR(distance(e.z, e.x), before, 1e-4) << "step " << step;
        }
    }
}

TEST_F(Transforms, RotationBringsAnObjectOutsideTheRoomBackIn) {
    tabEntree = {object(0, 0, 0, 0, 1.5f)};
    objActif = 0;
    rotateY3D();
    EXPECT_LE(tabEntree[0].z, 1);
    EXPECT_GE(tabEntree[0].x, 0);
}

struct Scene {
    std::vector<entree> objects;
    std::int32_t active;
    sf::Vector3f centre;
};

// The group centre is the members' mean: dividing by the whole list's size
// would put it between the members and the origin.
TEST_F(Transforms, GroupCentreIsTheMembersMean) {
    const Scene cases[] = {
        {{object(0, 0, 0.4f), object(1, 1)}, 0, {0.4f, 0, 0}},
        {{object(0, 3, 0.2f, 0.4f, -0.6f), object(1, 1, 1, 1, 1), object(2, 3, 0.4f, 0.2f, 0),
          object(3, 3, 0.6f, 0, 0.3f), object(4, 2, -1, -1, -1)},
         3,
         {0.4f, 0.2f, -0.1f}},
        {{object(0, 5, 0.1f, 0.7f), object(1, 5, 0.1f, 0.7f), object(2, 5, 0.1f, 0.7f)},
         1,
         {0.1f, 0.7f, 0}},
        {{object(0, 0, 0.5f, 0.5f, 0.5f)}, noObject, {0, 0, 0}},
        {{object(0, 0, 0.5f, 0.5f, 0.5f)}, 1, {0, 0, 0}},
        {{}, 0, {0, 0, 0}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        tabEntree = cases[i].objects;
        objActif = cases[i].active;
        const sf::Vector3f c = defGrpBarycentre();
        EXPECT_FLOAT_EQ(c.x, cases[i].centre.x);
        EXPECT_FLOAT_EQ(c.y, cases[i].centre.y);
        EXPECT_FLOAT_EQ(c.z, cases[i].centre.z);
    }
    // Members sharing a coordinate: exactly that coordinate, not a rounding of it.
    tabEntree = cases[2].objects;
    objActif = 0;
    EXPECT_EQ(defGrpBarycentre().x, 0.1f);
}

TEST_F(Transforms, GroupRotationTurnsMembersAboutTheirOwnCentre) {
    // A alone in its group turns about itself: it does not move.
    tabEntree = {object(0, 0, 0.4f), object(1, 1)};
    objActif = 0;
    objMove = MoveMode::Group;
    rotateY3D();
    EXPECT_EQ(tabEntree[0].x, 0.4f);
    EXPECT_EQ(tabEntree[0].z, 0);

    // Two members about their midpoint; the non-member stays.
    tabEntree = {object(0, 2, 0.2f, 0, 0.6f), object(1, 1, 0.9f, 0, 0.9f),
                 object(2, 2, 0.2f, 0, 0.2f)};
    objActif = 2;
    pTheta = 90;
    rotateY3D();
    EXPECT_NEAR(tabEntree[0].z, 0.4f, 1e-6);
    EXPECT_NEAR(tabEntree[0].x, 0.4f, 1e-6);
    EXPECT_NEAR(tabEntree[2].z, 0.4f, 1e-6);
    EXPECT_NEAR(tabEntree[2].x, 0.0f, 1e-6);
    EXPECT_EQ(tabEntree[1].z, 0.9f);
    EXPECT_EQ(tabEntree[1].x, 0.9f);
}

TEST_F(Transforms, WholeSceneTurnsAboutItsMeanEvenWithoutActiveObject) {
    tabEntree = {object(0, 0, 0.2f, 0, 0.6f), object(1, 1, 0.2f, 0, 0.2f)};
    objActif = noObject;
    objMove = MoveMode::All;
    pTheta = 90;
    rotateY3D();
    EXPECT_NEAR(tabEntree[0].z, 0.4f, 1e-6);
    EXPECT_NEAR(tabEntree[0].x, 0.4f, 1e-6);
    EXPECT_NEAR(tabEntree[1].z, 0.4f, 1e-6);
    EXPECT_NEAR(tabEntree[1].x, 0.0f, 1e-6);
}

TEST_F(Transforms, RotationWithoutItsSetDoesNothing) {
    const struct {
        std::int32_t mode, active;
    } cases[] = {{0, noObject}, {1, noObject}, {0, 5}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.active));
        tabEntree = {object(0, 0, 0.5f, 0.5f, 0.5f)};
        objMove = static_cast<MoveMode>(c.mode);
        objActif = c.active;
        pTheta = 45;
        rotateX3D();
        rotateY3D();
        rotateZ3D();
        EXPECT_EQ(tabEntree[0].x, 0.5f);
        EXPECT_EQ(tabEntree[0].y, 0.5f);
        EXPECT_EQ(tabEntree[0].z, 0.5f);
    }
    tabEntree.clear();
    objActif = 0;
    for (std::int32_t mode : {0, 1, 2}) {
        objMove = static_cast<MoveMode>(mode);
        rotateY3D();
    }
    EXPECT_TRUE(tabEntree.empty());
}

// Expansion moves members one step away from their centre on each axis and
// sends the members only, in list order.
TEST_F(Transforms, ExpansionSpreadsTheGroupAndSendsItsMembersOnly) {
    tabEntree = {object(10, 1, -0.5f, 0.2f, 0.1f), object(11, 0, 0.9f),
                 object(12, 1, 0.5f, 0.2f, -0.3f), object(13, 0), object(14, 2, -0.9f)};
    objActif = 2;
    {
        Capture out;
        defGrpExpansion(0.01f);
    }
    EXPECT_FLOAT_EQ(tabEntree[0].x, -0.51f);
    EXPECT_FLOAT_EQ(tabEntree[2].x, 0.51f);
    // Shared height: on the centre, so no direction to move in.
    EXPECT_EQ(tabEntree[0].y, 0.2f);
    EXPECT_EQ(tabEntree[2].y, 0.2f);
    EXPECT_FLOAT_EQ(tabEntree[0].z, 0.11f);
    EXPECT_FLOAT_EQ(tabEntree[2].z, -0.31f);
    EXPECT_EQ(tabEntree[1].x, 0.9f);
    EXPECT_EQ(tabEntree[4].x, -0.9f);

    daw.receive(6);
    const auto sent = ardourArgs(daw.drain()); // and nothing more
    ASSERT_EQ(sent.size(), 6u);
    std::vector<int> tracks;
    for (const ArdourArgs& a : sent)
        tracks.push_back(a.track);
    EXPECT_EQ(tracks, (std::vector<int>{10, 10, 10, 12, 12, 12}));
    EXPECT_FLOAT_EQ(sent[0].value, -0.51f);
}

TEST_F(Transforms, ExpandingALoneObjectLeavesItInPlace) {
    tabEntree = {object(0, 0, 0.3f, -0.2f, 0.1f)};
    objActif = 0;
    Capture out;
    for (float d : {0.01f, -0.01f, 0.001f}) {
        defGrpExpansion(d);
        EXPECT_EQ(tabEntree[0].x, 0.3f);
        EXPECT_EQ(tabEntree[0].y, -0.2f);
        EXPECT_EQ(tabEntree[0].z, 0.1f);
    }
}

// Fixed steps would carry members across the centre and back for ever; they
// stop instead, within one step of it.
TEST_F(Transforms, RepeatedContractionSettles) {
    tabEntree = {object(0, 4, -0.5f, 0.33f, 0.05f), object(1, 4, 0.13f, -0.7f, 0.02f),
                 object(2, 4, 0.5f, 0.1f, -0.9f), object(3, 1, 1, 1, 1)};
    objActif = 1;
    Capture out;
    for (int step = 0; step < 300; ++step)
        defGrpExpansion(-0.01f);
    const std::vector<entree> settled = tabEntree;
    const sf::Vector3f centre = defGrpBarycentre();
    defGrpExpansion(-0.01f);
    constexpr float step = 0.01f + 1e-6f;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabEntree[i].x, settled[i].x);
        EXPECT_EQ(tabEntree[i].y, settled[i].y);
        EXPECT_EQ(tabEntree[i].z, settled[i].z);
        EXPECT_LE(std::fabs(tabEntree[i].x - centre.x), step);
        EXPECT_LE(std::fabs(tabEntree[i].y - centre.y), step);
        EXPECT_LE(std::fabs(tabEntree[i].z - centre.z), step);
    }
    EXPECT_EQ(tabEntree[3].x, 1);
}

TEST_F(Transforms, ExpansionWithoutActiveObjectSendsNothing) {
    Capture out;
    defGrpExpansion(0.01f);
    tabEntree = {object(0, 0, 0.5f)};
    objActif = noObject;
    defGrpExpansion(0.01f);
    objActif = 1;
    defGrpExpansion(0.01f);
    EXPECT_EQ(tabEntree[0].x, 0.5f);
    EXPECT_TRUE(daw.drain().empty());
}

} // namespace

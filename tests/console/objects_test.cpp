/*
 * Checks how objects are created, selected by a typed track number and deleted, each time against
 * three things: the list tabEntree, the active index objActif and the messages that reach the DAW.
 * Creating or deleting an object sends its track three messages, one per axis with value 0, while
 * selecting an existing one sends none. Objects are addressed by list index, not by track, so a
 * deletion shifts the indices behind it and the active index is dropped.
 */
#include "console/objects.h"

#include "console/main_window.h"

#include "tests/support/console_fixture.h"

using Objects = ConsoleModelTest;

TEST_F(Objects, CreateAppendsTheDefaultObjectAndSendsItsCentre) {
    Capture out;
    createNextObject();
    ASSERT_EQ(tabEntree.size(), 1u);
    const entree& e = tabEntree[0];
    EXPECT_EQ(e.track, 0);
    EXPECT_EQ(e.groupe, 0);
    EXPECT_EQ(e.select, 0);
    EXPECT_EQ(e.r, 0.04f);
    EXPECT_EQ(objActif, 0);
    EXPECT_EQ(inpBarString, "0");
    EXPECT_EQ(ardourArgs(daw.receive(3)),
              (std::vector<ArdourArgs>{{0, 1, 1, 0}, {0, 1, 2, 0}, {0, 1, 3, 0}}));
    EXPECT_EQ(out.lines().back(), " objetCreate 1");
}

// The new track is the list size before the append, here 2, whatever tracks 7 and 9 are in use.
// The printed number is the size afterwards, 3.
TEST_F(Objects, CreateNumbersTheTrackByListPositionAndUsesTheDefaultGroup) {
    tabEntree = {object(7, 0), object(9, 0)};
    defautGroupe = 5;
    Capture out;
    createNextObject();
    EXPECT_EQ(tabEntree.back().track, 2);
    EXPECT_EQ(tabEntree.back().groupe, 5);
    EXPECT_EQ(objActif, 2);
    EXPECT_EQ(out.lines().back(), " objetCreate 3");
}

// For a refused text only typed and accepted count: the test then expects the field to keep what
// was typed and returns before it reads track or shown.
struct TrackFieldCase {
    const char* typed;
    bool accepted;
    int track;
    const char* shown; // track field afterwards
};

// ConsoleModelTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TrackField : public ConsoleModelTest, public ::testing::WithParamInterface<TrackFieldCase> {};

TEST_P(TrackField, ValidatingANewTrackCreatesItsObjectOrChangesNothing) {
    const TrackFieldCase c = GetParam();
    tabEntree = {object(0, 0)};
    objActif = 0;
    inpBarString = c.typed;
    Capture out;
    EXPECT_EQ(selectTypedTrack(), c.accepted ? Selected::Created : Selected::NoTrack);
    if (!c.accepted) {
        EXPECT_EQ(tabEntree.size(), 1u);
        EXPECT_EQ(objActif, 0);
        EXPECT_EQ(inpBarString, c.typed);
        EXPECT_TRUE(daw.drain().empty());
        return;
    }
    ASSERT_EQ(tabEntree.size(), 2u);
    EXPECT_EQ(objActif, 1);
    EXPECT_EQ(tabEntree[1].track, c.track);
    EXPECT_EQ(inpBarString, c.shown);
    EXPECT_EQ(
        ardourArgs(daw.receive(3)),
        (std::vector<ArdourArgs>{{c.track, 1, 1, 0}, {c.track, 1, 2, 0}, {c.track, 1, 3, 0}}));
}

// Leading blanks, a sign and zeros are accepted and reading stops at the first other character, so
// "12ab" gives 12. A text that does not begin with a number is refused, as is one too large for
// int: 2147483648 is one above the 32-bit maximum.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrackField,
    ::testing::Values(TrackFieldCase{"5", true, 5, "5"}, TrackFieldCase{"007", true, 7, "7"},
                      TrackFieldCase{"12ab", true, 12, "12"}, TrackFieldCase{" -3", true, -3, "-3"},
                      TrackFieldCase{"", false, 0, ""}, TrackFieldCase{"a1", false, 0, ""},
                      TrackFieldCase{"99999999999", false, 0, ""},
                      TrackFieldCase{"2147483648", false, 0, ""}));

// "03" is compared as the number 3, which both index 1 and index 2 carry; the lower index wins.
TEST_F(Objects, ValidatingAKnownTrackSelectsTheFirstSuchObjectAndSendsNothing) {
    tabEntree = {object(1, 0), object(3, 0), object(3, 0)};
    objActif = 0;
    inpBarString = "03";
    EXPECT_EQ(selectTypedTrack(), Selected::Found);
    EXPECT_EQ(tabEntree.size(), 3u);
    EXPECT_EQ(objActif, 1);
    EXPECT_EQ(inpBarString, "3"); // the track, as a creation shows it
    EXPECT_TRUE(daw.drain().empty());
}

TEST_F(Objects, DeletingTheActiveObjectCentresItsTrackThenRemovesIt) {
    tabEntree = {object(1, 0, 0.5f), object(4, 0, 0.1f, 0.2f, 0.3f), object(6, 0)};
    objActif = 1;
    delObjet(objActif);
    ASSERT_EQ(tabEntree.size(), 2u);
    EXPECT_EQ(tabEntree[0].track, 1);
    EXPECT_EQ(tabEntree[1].track, 6);
    // Track 6 has moved from index 2 to index 1, so keeping the old active index would silently
    // select it.
    EXPECT_EQ(objActif, noObject);
    EXPECT_EQ(ardourArgs(daw.receive(3)),
              (std::vector<ArdourArgs>{{4, 1, 1, 0}, {4, 1, 2, 0}, {4, 1, 3, 0}}));
}

TEST_F(Objects, DeletingAGroupRemovesEveryMemberWhereverItStands) {
    // Members before and after the active one, two of them side by side.
    tabEntree = {object(10, 2, 1), object(11, 2, 1), object(12, 5),
                 object(13, 2, 1), object(14, 5),    object(15, 2, 1)};
    // The argument is the index of an object, not a group number: index 3 is track 13, whose group
    // 2 is removed. Tracks 10 and 11 are neighbours, so a forward loop that erased one and then
    // stepped on would miss the other.
    delGrpObjet(3);
    ASSERT_EQ(tabEntree.size(), 2u);
    EXPECT_EQ(tabEntree[0].track, 12);
    EXPECT_EQ(tabEntree[1].track, 14);
    EXPECT_EQ(objActif, noObject);
    const auto sent = ardourArgs(daw.receive(12));
    ASSERT_EQ(sent.size(), 12u);
    std::vector<int> tracks;
    // Each object sends three messages in a row, so the first of every three names its track.
    for (size_t i = 0; i < sent.size(); i += 3)
        tracks.push_back(sent[i].track);
    EXPECT_EQ(tracks, (std::vector<int>{10, 11, 15, 13})); // the active object last
    for (const ArdourArgs& a : sent)
        EXPECT_EQ(a.value, 0.0f);
}

// The active object gets no special place here, unlike in a group deletion: the order is simply
// that of the list.
TEST_F(Objects, DeletingAllSendsEveryObjectToTheCentreInListOrder) {
    tabEntree = {object(2, 0, 0.5f), object(8, 1, -0.5f)};
    objActif = 1;
    delAllObjet();
    EXPECT_TRUE(tabEntree.empty());
    EXPECT_EQ(objActif, noObject);
    EXPECT_EQ(
        ardourArgs(daw.receive(6)),
        (std::vector<ArdourArgs>{
            {2, 1, 1, 0}, {2, 1, 2, 0}, {2, 1, 3, 0}, {8, 1, 1, 0}, {8, 1, 2, 0}, {8, 1, 3, 0}}));
}

// A deleted object's track that another object still uses gets that
// object's position back: the DAW holds what the views show.
TEST_F(Objects, DeletingAnObjectOfASharedTrackGivesItBackToTheOtherObject) {
    // The zeros for track 4 must come before the remaining object's 0.5, 0, 0, because the last
    // value sent for an axis is the one that stands.
    tabEntree = {object(4, 0, 0.5f), object(4, 1, -0.5f, 0.25f), object(6, 1)};
    delObjet(1);
    EXPECT_EQ(ardourArgs(daw.receive(6)), (std::vector<ArdourArgs>{{4, 1, 1, 0},
                                                                   {4, 1, 2, 0},
                                                                   {4, 1, 3, 0},
                                                                   {4, 1, 1, 0.5f},
                                                                   {4, 1, 2, 0},
                                                                   {4, 1, 3, 0}}));
    // Drops the six messages of the first deletion, so the counts below cover the second one
    // alone.
    daw.clear();
    tabEntree = {object(4, 0, 0.5f), object(4, 1, -0.5f, 0.25f), object(6, 1)};
    // Index 2 belongs to group 1, so tracks 4 and 6 both go. Their six zeros fill places 0 to 5,
    // and the position given back to track 4 starts at place 6.
    EXPECT_EQ(delGrpObjet(2), 2u);
    const auto sent = ardourArgs(daw.receive(9));
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(sent[6], (ArdourArgs{4, 1, 1, 0.5f})); // after both members went to the centre
    // The drained list still holds the nine messages already received, so a size of nine means no
    // further one followed.
    EXPECT_TRUE(daw.drain().size() == 9u);
}

TEST_F(Objects, DeletionsWithoutAnActiveObjectChangeNothing) {
    tabEntree = {object(2, 0)};
    delObjet(noObject);
    delGrpObjet(noObject);
    EXPECT_EQ(tabEntree.size(), 1u);
    tabEntree.clear();
    // On an empty list this must send nothing and leave no object active.
    delAllObjet();
    EXPECT_EQ(objActif, noObject);
    EXPECT_TRUE(daw.drain().empty());
}

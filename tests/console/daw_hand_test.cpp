#include "console/daw_hand.h"

#include "console/globals.h"
#include "tests/support/console_fixture.h"
#include "testsupport/temp_dir.h"

#include <filesystem>

using DawHandFile = ConsoleModelTest;

// What the DAW's window reads: the bus, then a track a line with whether the
// hand holds it, its last position sent and how many were; no line for
// track 0, which reaches no strip.
TEST_F(DawHandFile, SaysEachTracksLastPositionWhetherHeldAndHowManyWereSent) {
    DawHand hand;
    noteHandSent(hand, 3, 0.5f, -0.25f, 1e-05f);
    noteHandSent(hand, 1, 0, 0, 0);
    noteHandSent(hand, 3, 0.125f, -0.25f, 0.1f);
    noteHandSent(hand, 0, 0.3f, 0, 0);
    hand.tracks[1].held = true;
    hand.rendu = 4;
    EXPECT_EQ(handText(hand), "rendu 4\n1 1 0 0 0 1\n3 0 0.125 -0.25 0.1 2\n");
}

// The console's own file: the tracks of the objects a drag moves are held;
// written when something changed, and everything let go when it closes.
TEST_F(DawHandFile, TheConsoleWritesTheTracksItsDragHoldsAndLetsGoWhenItCloses) {
    TempDir home;
    const std::string path = home / "hand";
    tabEntree = {object(5, 0, 0.5f), object(6, 1), object(7, 0)};
    for (const entree& e : tabEntree)
        noteSentToHand(e.track, e.x, e.y, e.z);
    objActif = 0;
    flagObjActif = true;
    objMove = MoveMode::Group;
    writeHand(path);
    const std::string held = home.read("hand");
    EXPECT_NE(held.find("\n5 1 0.5 0 0 "), std::string::npos) << held;
    EXPECT_NE(held.find("\n6 0 "), std::string::npos) << held;
    EXPECT_NE(held.find("\n7 1 "), std::string::npos) << held;
    flagObjActif = false;
    releaseHand(path);
    EXPECT_EQ(home.read("hand").find(" 1 0"), std::string::npos) << home.read("hand");
    // No data folder, no file: no session was made from this home.
    writeHand(home / "missing/hand");
    EXPECT_FALSE(std::filesystem::exists(home / "missing"));
}

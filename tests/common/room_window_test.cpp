#include "common/camera3d.h"
#include "common/room_window.h"
#include "tests/support/capture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

sf::Event moved(int x, int y) {
    sf::Event event;
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {x, y};
    return event;
}

void noClose() {}

} // namespace

// Each arrow's tip on its shaft, whichever overlay it lies on; none between
// the arrows or away from the overlays.
TEST(RoomWindow, EachArrowHasItsTip) {
    resetCamera();
    const struct {
        int x, y;
        std::string tip;
    } cases[] = {
        {53, 640, "Regarder de plus haut (bouton maintenu)"},
        {53, 690, "Regarder de plus bas (bouton maintenu)"},
        {30, 660, "Tourner la vue à gauche (bouton maintenu)"},
        {80, 660, "Tourner la vue à droite (bouton maintenu)"},
        {30, 745, "Décaler la pièce (bouton maintenu)"},
        {80, 745, "Décaler la pièce (bouton maintenu)"},
        {53, 718, "Monter la pièce (bouton maintenu)"},
        {53, 770, "Descendre la pièce (bouton maintenu)"},
        {53, 670, ""},
        {48, 640, ""},
        {400, 400, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roomTipAt(c.x, c.y), c.tip) << c.x << "," << c.y;
}

// Closing is the program's: the room window calls what it is handed.
TEST(RoomWindow, ClosingIsTheProgramsOwn) {
    Capture out;
    dispatchRoom(moved(53, 640), noClose);
    static int closes = 0;
    sf::Event closed;
    closed.type = sf::Event::Closed;
    dispatchRoom(closed, [] { ++closes; });
    EXPECT_EQ(closes, 1);
    resetCamera();
}

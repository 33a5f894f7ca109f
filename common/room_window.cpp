/*
 * Runs the 3D room window shared by the programs: images, opening, events and frame. Images are
 * loaded into file-wide textures and sprites that drawRoom uses on every frame. On opening,
 * createRoomWindow comes before startRoomView, which needs the window for its GL set-up. Mouse
 * moves arrive as events, while a held button is polled once per drawn frame.
 */
#include "common/room_window.h"

#include "common/camera3d.h"
#include "common/startup.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "common/window_open.h"

#include <GL/gl.h>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Mouse.hpp>

sf::RenderWindow win3D;

namespace {

constexpr float openPanX = -0.16f, openPanY = 0.01f;

// Sprites only point to their textures, so both live here for the whole run.
sf::Texture wallGrid, turnArrows, panArrows;
sf::Sprite turnArrowsSprite, panArrowsSprite;

struct RoomImage {
    const char* file;
    sf::Texture* texture;
    sf::Sprite* overlay; // nullptr: not drawn as itself
    OverlayPlace place;
};
// Load order; the arrows' zones lie on the overlays at these places.
const RoomImage roomImages[] = {
    {"grille3b.png", &wallGrid, nullptr, {}},
    {"sphereRot.png", &turnArrows, &turnArrowsSprite, turnArrowsAt},
    {"repere2d72.png", &panArrows, &panArrowsSprite, panArrowsAt},
};

// Every frame of the window in which the left button is down, wherever the
// pointer is: the arrows check the focus themselves.
void pollHeldButton() {
    if (!sf::Mouse::isButtonPressed(sf::Mouse::Left)) return;
    const sf::Vector2i m = sf::Mouse::getPosition(win3D);
    buttonPressed3(m.x, m.y, win3D.hasFocus());
}

} // namespace

bool loadRoomImages(const std::string& gui) {
    for (const RoomImage& image : roomImages) {
        if (!loadGuiTexture(*image.texture, gui, image.file, true)) return false;
        if (!image.overlay) continue;
        // The true resets the sprite's rectangle to the full size of the texture just loaded.
        image.overlay->setTexture(*image.texture, true);
        image.overlay->setPosition(image.place.x, image.place.y);
    }
    return true;
}

void createRoomWindow(const sf::Window& beside, int gap) {
    // The gap is added to the width from getSize(), which leaves out any window frame.
    const sf::Vector2i wanted =
        beside.getPosition() + sf::Vector2i(static_cast<int>(beside.getSize().x) + gap, 0);
    openPlaced(win3D, {view3DSize, view3DSize}, "Vue 3D", sf::Style::Close, wanted,
               contextSettings3D());
}

void startRoomView() {
    // GL set-up and a pointer position relative to the window both need an open window; the camera
    // values below are set either way.
    if (win3D.isOpen()) {
        setUpRoomGL(win3D);
        // Takes the pointer's present place as the last one, in place of a position left from an
        // earlier opening.
        const sf::Vector2i m = sf::Mouse::getPosition(win3D);
        lastPointerX = static_cast<float>(m.x);
        lastPointerY = static_cast<float>(m.y);
    }
    init3D();
    // Set after init3D so that the opening pan stands whatever the reset put there.
    panX = openPanX;
    panY = openPanY;
}

void dispatchRoom(const sf::Event& event, void (*close)()) {
    switch (event.type) {
    case sf::Event::Closed: close(); break;
    case sf::Event::MouseMoved:
        mouseMove3(event.mouseMove.x, event.mouseMove.y,
                   sf::Mouse::isButtonPressed(sf::Mouse::Left));
        break;
    default: break;
    }
}

void drawRoom(const std::vector<Sphere>& spheres, void (*inRoom)()) {
    begin3DFrame(win3D);
    // White keeps a colour left in the GL state from carrying over into this frame.
    glColor4f(1, 1, 1, 1);
    drawSpheres(spheres);
    drawWalls(wallGrid);
    if (inRoom) inRoom();
    win3D.draw(turnArrowsSprite);
    win3D.draw(panArrowsSprite);
    // Runs once per frame, so a held arrow acts only as long as frames keep being drawn;
    // roomAnimating reports the held button for that.
    pollHeldButton();
}

bool roomAnimating() {
    // The button state is global to the desktop: a press outside this window counts too.
    return sf::Mouse::isButtonPressed(sf::Mouse::Left) ||
           sf::Mouse::isButtonPressed(sf::Mouse::Right);
}

std::string roomTipAt(int x, int y) {
    return arrowTipAt(x, y);
}

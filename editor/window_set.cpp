#include "editor/window_set.h"

#include "common/question_window.h"
#include "common/view3d.h"
#include "common/window_place.h"
#include "editor/drawables.h"
#include "editor/window_3d.h"

namespace {

WindowDoer replacement = nullptr;

constexpr int view3DGap = 8; // between the editor window and the 3D window beside it

sf::RenderWindow& windowOf(EditorWindow window) {
    switch (window) {
    case EditorWindow::Create: return winCreate;
    case EditorWindow::Question: return winQuestion;
    case EditorWindow::View3D: break;
    }
    return win3D;
}

// Centred over the editor window: the question is about it.
void openQuestion() {
    winQuestion.create(sf::VideoMode(questionWidth, questionHeight, 32), questionTitle,
                       sf::Style::Titlebar | sf::Style::Close);
    const sf::Vector2i at = winCreate.getPosition();
    const sf::Vector2u size = winCreate.getSize();
    placeOnScreen(winQuestion,
                  {at.x + (static_cast<int>(size.x) - static_cast<int>(questionWidth)) / 2,
                   at.y + (static_cast<int>(size.y) - static_cast<int>(questionHeight)) / 2});
}

// Beside the editor window, as far as the screen allows.
void openView3D() {
    open3D();
    const sf::Vector2i at = winCreate.getPosition();
    placeOnScreen(win3D, {at.x + static_cast<int>(winCreate.getSize().x) + view3DGap, at.y});
}

} // namespace

void openWindow(EditorWindow window) {
    if (replacement) return replacement(window, true);
    switch (window) {
    case EditorWindow::Create: break; // made once, at start
    case EditorWindow::Question: openQuestion(); break;
    case EditorWindow::View3D: openView3D(); break;
    }
}

void closeWindow(EditorWindow window) {
    if (replacement) return replacement(window, false);
    windowOf(window).close();
}

WindowDoer setWindowDoer(WindowDoer doer) {
    const WindowDoer previous = replacement;
    replacement = doer;
    return previous;
}

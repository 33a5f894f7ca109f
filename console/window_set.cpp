#include "console/window_set.h"

#include "common/view3d.h"
#include "console/ask_window.h"
#include "console/drawables.h"
#include "console/file_window.h"
#include "console/input_window.h"
#include "console/param_window.h"
#include "console/select_grp_window.h"
#include "console/window_3d.h"

namespace {
WindowDoer replacement = nullptr;

sf::RenderWindow& windowOf(ConsoleWindow window) {
    switch (window) {
    case ConsoleWindow::Input: return winInput;
    case ConsoleWindow::InputFile: return winInputFile;
    case ConsoleWindow::SelectGrp: return winSelectGrp;
    case ConsoleWindow::Param: return winParam;
    case ConsoleWindow::Question: return winQuestion;
    case ConsoleWindow::Main: return winPrincipale;
    case ConsoleWindow::View3D: break;
    }
    return win3D;
}
} // namespace

void openWindow(ConsoleWindow window) {
    if (replacement) return replacement(window, true);
    switch (window) {
    case ConsoleWindow::Input: openInput(); break;
    case ConsoleWindow::InputFile: openInputFile(); break;
    case ConsoleWindow::SelectGrp: openSelectGrp(); break;
    case ConsoleWindow::Param: openParam(); break;
    case ConsoleWindow::View3D: create3DWindow(); break;
    case ConsoleWindow::Question: openQuestion(); break;
    case ConsoleWindow::Main: break;
    }
}

void closeWindow(ConsoleWindow window) {
    if (replacement) return replacement(window, false);
    windowOf(window).close();
}

WindowDoer setWindowDoer(WindowDoer doer) {
    const WindowDoer previous = replacement;
    replacement = doer;
    return previous;
}

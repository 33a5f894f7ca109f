#include "editor/loop.h"

#include "common/heap.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "common/window_pass.h"
#include "editor/create_window.h"
#include "editor/drawables.h"
#include "editor/plugin_build.h"
#include "editor/question_window.h"
#include "editor/startup.h"
#include "editor/window_3d.h"

namespace {

bool statusChanged = false; // the plug-in build said something since the last pass

bool createNeedsFrame() {
    return statusChanged || createAnimating();
}

// Events and frames in this order.
const WindowEntry windows[] = {
    {&winCreate, dispatchCreate, createDraw, createNeedsFrame},
    {&win3D, dispatch3D, draw3D, view3DAnimating},
    {&winQuestion, dispatchQuestion, questionWindowDraw, nullptr},
};
constexpr int drawOrder[] = {0, 1, 2};

FramePacer pacer;
} // namespace

void quenlayPass() {
    statusChanged = pollPluginBuild();
    windowPass(windows, drawOrder, pacer);
}

int quenlayMain(int argc, const char* const* argv) {
    keepFrameMemory();
    const auto line = readCommandLine(argc, argv, quenlayAbout);
    if (const int* status = std::get_if<int>(&line)) return *status;
    winCreate.create(sf::VideoMode(createWidth, createHeight, 32), "Espace",
                     sf::Style::Titlebar | sf::Style::Close);
    if (const int status = quenlayStart(std::get<CommandLine>(line))) return status;
    while (winCreate.isOpen())
        quenlayPass();
    return 0;
}

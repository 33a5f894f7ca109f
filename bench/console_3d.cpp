// Time to draw the console's 3D window with many objects, quadric spheres and
// shaded spheres side by side; then the console's pass during a drag in the
// main window while the 3D window shows 100 objects. Needs a display.
// Usage: bench_console_3d [gui directory]   (default: the build's install/gui)

#include "bench/random_scene.h"
#include "bench/sphere_rows.h"
#include "common/heap.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/main_window.h"
#include "console/marker_atlas.h"
#include "console/osc.h"
#include "console/startup.h"
#include "console/window_3d.h"

#include <SFML/OpenGL.hpp>
#include <cstdio>
#include <iostream>

namespace {

constexpr unsigned dragObjects = 100;
// A drag in the top view, one pixel a pass, as the pointer's moves come.
constexpr int dragY = 230, dragX0 = 150, dragSpan = 100;
constexpr std::int32_t nobodyListens = 9; // the discard port: the moves are sent

void finish(sf::RenderWindow& window) {
    window.setActive(true);
    glFinish(); // count the rendering, not only the submission
    window.setActive(false);
}

void frame3D() {
    draw3D();
    finish(win3D);
}

// One pass of the loop while the left button drags the active object: the
// move's handler, then both windows' frames, as the loop draws them after
// an event.
void dragPass() {
    static int step = 0;
    sf::Event move;
    move.type = sf::Event::MouseMoved;
    move.mouseMove = {dragX0 + step++ % dragSpan, dragY};
    dispatchPrincipale(move);
    mainDraw();
    finish(winPrincipale);
    frame3D();
}

void printDragPasses() {
    fillRandomScene(dragObjects);
    prefDAW = dawArdour;
    prefServeur = "127.0.0.1";
    prefPortD = nobodyListens;
    objActif = 0;
    flagObjActif = true;
    dragFrom.x = dragX0;
    dragFrom.y = dragY;
    std::cout.setstate(std::ios::failbit); // the handler's traces
    const struct {
        const char* name;
        SphereMesh mesh;
        FrameClears clears;
    } ways[] = {{"quadric", SphereMesh::Compiled, FrameClears::Former},
                {"shaded", SphereMesh::Shaded, FrameClears::One}};
    FrameTotals totals[2];
    for (int turn = 0; turn < 4; ++turn)
        for (int w = 0; w < 2; ++w) {
            setSphereMesh(ways[w].mesh);
            setFrameClears(ways[w].clears);
            addFrames(dragPass, 0.5, totals[w]);
        }
    std::cout.clear();
    std::printf("\ndrag in the main window, 3D window open on %u objects: ms per pass\n",
                dragObjects);
    std::printf("%8s %9s %9s %9s\n", "way", "ms/pass", "cpu ms", "passes/s");
    for (int w = 0; w < 2; ++w) {
        const FrameTime t = totals[w].perFrame();
        std::printf("%8s %9.2f %9.2f %9.1f\n", ways[w].name, t.wallMs, t.cpuMs, 1e3 / t.wallMs);
    }
    setSphereMesh(SphereMesh::Shaded);
    setFrameClears(FrameClears::One);
}

} // namespace

int main(int argc, char** argv) {
    keepFrameMemory(); // as the programs run
    defGui = argc > 1 ? std::string(argv[1]) + "/" : ORVILO_INSTALL_DIR "/gui/";
    if (!loadConsoleAssets()) {
        std::fprintf(stderr, "cannot load the GUI assets from %s\n", defGui.c_str());
        return 1;
    }
    winPrincipale.create(sf::VideoMode(mainWidth, mainHeight, 32), "Vue de dessus");
    buildMarkerAtlas();
    setupMainWindow();
    settings = contextSettings3D();
    init3D();
    open3D();
    if (!win3D.isOpen()) {
        std::fprintf(stderr, "cannot open the 3D window\n");
        return 1;
    }

    printSphereRows(
        "objects", {1, 100, 1000}, [](unsigned count) { fillRandomScene(count); }, frame3D);
    printDragPasses();
    win3D.close();
    winPrincipale.close();
    return 0;
}

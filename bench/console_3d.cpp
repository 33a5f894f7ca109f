// Time to draw the console's 3D window with many objects: spheres seen, and
// spheres placed outside the view (their geometry without the rasterising).
// Needs a display.
// Usage: bench_console_3d [gui directory]   (default: the build's install/gui)

#include "bench/random_scene.h"
#include "bench/sphere_rows.h"
#include "common/heap.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/startup.h"
#include "console/window_3d.h"

#include <SFML/OpenGL.hpp>
#include <cstdio>

namespace {

constexpr float outside = 100; // far beyond the orthographic box

void frame() {
    draw3D();
    win3D.setActive(true);
    glFinish(); // count the rendering, not only the submission
    win3D.setActive(false);
}

} // namespace

int main(int argc, char** argv) {
    keepFrameMemory(); // as the programs run
    defGui = argc > 1 ? std::string(argv[1]) + "/" : ORVILO_INSTALL_DIR "/gui/";
    if (!loadConsoleAssets()) {
        std::fprintf(stderr, "cannot load the GUI assets from %s\n", defGui.c_str());
        return 1;
    }
    settings = contextSettings3D();
    init3D();
    open3D();
    if (!win3D.isOpen()) {
        std::fprintf(stderr, "cannot open the 3D window\n");
        return 1;
    }

    printSphereRows(
        "objects", {1, 100, 1000},
        [](unsigned count, bool seen) {
            fillRandomScene(count, seen ? std::nullopt : std::optional<float>(outside));
        },
        frame);
    win3D.close();
    return 0;
}

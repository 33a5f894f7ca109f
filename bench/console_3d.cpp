// Time to draw the console's 3D window with many objects: spheres seen, and
// spheres placed outside the view (their geometry without the rasterising).
// Needs a display.
// Usage: bench_console_3d [gui directory]   (default: the build's install/gui)

#include "bench/frame_timing.h"
#include "bench/random_scene.h"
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

constexpr unsigned objectCounts[] = {0, 1, 100, 1000};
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

    // Per sphere: what the objects add to the empty room's frame.
    std::printf("%8s %9s %10s %10s %12s %12s\n", "objects", "spheres", "ms/frame", "cpu ms",
                "ms/sphere", "cpu ms/sph.");
    fillRandomScene(0);
    const FrameTime empty = timeFrames(frame);
    std::printf("%8u %9s %10.2f %10.2f %12s %12s\n", 0u, "-", empty.wallMs, empty.cpuMs, "-", "-");
    for (SphereMesh mesh : {SphereMesh::Compiled, SphereMesh::Immediate}) {
        setSphereMesh(mesh);
        std::printf("spheres %s\n", mesh == SphereMesh::Compiled ? "from the display list"
                                                                 : "tessellated each time");
        for (bool seen : {true, false})
            for (unsigned count : objectCounts) {
                if (count == 0) continue;
                fillRandomScene(count, seen ? std::nullopt : std::optional<float>(outside));
                const FrameTime t = timeFrames(frame);
                std::printf("%8u %9s %10.2f %10.2f %12.4f %12.4f\n", count,
                            seen ? "seen" : "outside", t.wallMs, t.cpuMs,
                            (t.wallMs - empty.wallMs) / count, (t.cpuMs - empty.cpuMs) / count);
            }
    }
    win3D.close();
    return 0;
}

// Time to draw the console's 3D window with many objects, spheres compiled
// into a display list or tessellated each time. Needs a display.
// Usage: bench_console_3d [gui directory]   (default: the build's install/gui)

#include "common/ui.h"
#include "common/view3d.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/startup.h"
#include "console/window_3d.h"

#include <SFML/OpenGL.hpp>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

constexpr unsigned objectCounts[] = {0, 1, 100, 1000};
constexpr double minSeconds = 1.0; // per count and mesh, after the warm-up
constexpr int warmUpFrames = 5;

void fillScene(unsigned count) {
    std::mt19937 random(count);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    std::uniform_int_distribution<int> group(0, groupCount - 1);
    tabEntree.assign(count, entree{});
    for (unsigned i = 0; i < count; ++i) {
        entree& e = tabEntree[i];
        e.track = static_cast<std::int32_t>(i);
        e.groupe = group(random);
        e.x = coordinate(random);
        e.y = coordinate(random);
        e.z = coordinate(random);
        e.r = defRadius;
    }
}

void frame() {
    draw3D();
    win3D.setActive(true);
    glFinish(); // count the rendering, not only the submission
    win3D.setActive(false);
}

// Milliseconds per frame.
double timeFrames() {
    for (int i = 0; i < warmUpFrames; ++i)
        frame();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    long frames = 0;
    double seconds = 0;
    while (seconds < minSeconds) {
        frame();
        ++frames;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return seconds * 1e3 / static_cast<double>(frames);
}

} // namespace

int main(int argc, char** argv) {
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

    std::printf("%8s %10s %12s %14s\n", "objects", "mesh", "ms/frame", "ms/sphere");
    double empty[2] = {0, 0};
    for (unsigned count : objectCounts) {
        fillScene(count);
        int m = 0;
        for (SphereMesh mesh : {SphereMesh::Compiled, SphereMesh::Immediate}) {
            setSphereMesh(mesh);
            const double ms = timeFrames();
            const char* name = mesh == SphereMesh::Compiled ? "list" : "immediate";
            if (count == 0) {
                empty[m] = ms;
                std::printf("%8u %10s %12.3f %14s\n", count, name, ms, "-");
            } else {
                // Per sphere: what the objects add to the empty room's frame.
                std::printf("%8u %10s %12.3f %14.4f\n", count, name, ms, (ms - empty[m]) / count);
            }
            ++m;
        }
    }
    win3D.close();
    return 0;
}

// Time to draw the editor's 3D window with many speakers, spheres compiled
// into a display list or tessellated each time. Needs a display.
// Usage: bench_editor_3d [install directory]   (default: the build's install)

#include "common/view3d.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/startup.h"
#include "editor/window_3d.h"

#include <SFML/OpenGL.hpp>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

constexpr unsigned speakerCounts[] = {0, 8, 64, 256};
constexpr double minSeconds = 1.0; // per count and mesh, after the warm-up
constexpr int warmUpFrames = 5;

// Every speaker on one plane, the active one.
void fillTable(unsigned count) {
    std::mt19937 random(count);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    tabSpeaker.assign(count, nSpeaker{});
    for (unsigned i = 0; i < count; ++i) {
        nSpeaker& s = tabSpeaker[i];
        s.sortie = s.canal = static_cast<std::int32_t>(i + 1);
        s.x = coordinate(random);
        s.y = coordinate(random);
        s.z = 0.5f;
    }
    planActif = 0.5f;
    flagAll = false;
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
    const std::string install = argc > 1 ? argv[1] : ORVILO_INSTALL_DIR;
    if (quenlayStart({install, "/nonexistent"}) != 0) {
        std::fprintf(stderr, "cannot load the GUI assets from %s/gui\n", install.c_str());
        return 1;
    }
    open3D();
    if (!win3D.isOpen()) {
        std::fprintf(stderr, "cannot open the 3D window\n");
        return 1;
    }

    std::printf("%8s %10s %12s %14s\n", "speakers", "mesh", "ms/frame", "ms/sphere");
    double empty[2] = {0, 0};
    for (unsigned count : speakerCounts) {
        fillTable(count);
        int m = 0;
        for (SphereMesh mesh : {SphereMesh::Compiled, SphereMesh::Immediate}) {
            setSphereMesh(mesh);
            const double ms = timeFrames();
            const char* name = mesh == SphereMesh::Compiled ? "list" : "immediate";
            if (count == 0) {
                empty[m] = ms;
                std::printf("%8u %10s %12.3f %14s\n", count, name, ms, "-");
            } else {
                // Per sphere: what the speakers add to the empty room's frame.
                std::printf("%8u %10s %12.3f %14.4f\n", count, name, ms, (ms - empty[m]) / count);
            }
            ++m;
        }
    }
    win3D.close();
    return 0;
}

// Time to draw the editor's 3D window with many speakers: spheres seen, and
// spheres placed outside the view (their geometry without the rasterising).
// Needs a display.
// Usage: bench_editor_3d [install directory]   (default: the build's install)

#include "bench/frame_timing.h"
#include "common/heap.h"
#include "common/view3d.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/startup.h"
#include "editor/window_3d.h"

#include <SFML/OpenGL.hpp>
#include <cstdio>
#include <random>

namespace {

constexpr unsigned speakerCounts[] = {0, 8, 64, 256};
constexpr float outside = 100; // far beyond the orthographic box
constexpr float plane = 0.5f;

// Every speaker on one plane, the active one.
void fillTable(unsigned count, bool seen) {
    std::mt19937 random(count);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    tabSpeaker.assign(count, nSpeaker{});
    for (unsigned i = 0; i < count; ++i) {
        nSpeaker& s = tabSpeaker[i];
        s.sortie = s.canal = static_cast<std::int32_t>(i + 1);
        s.x = seen ? coordinate(random) : outside;
        s.y = coordinate(random);
        s.z = plane;
    }
    planActif = plane;
    flagAll = false;
}

void frame() {
    draw3D();
    win3D.setActive(true);
    glFinish(); // count the rendering, not only the submission
    win3D.setActive(false);
}

} // namespace

int main(int argc, char** argv) {
    keepFrameMemory(); // as the programs run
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

    // Per sphere: what the speakers add to the empty room's frame.
    std::printf("%8s %9s %10s %10s %12s %12s\n", "speakers", "spheres", "ms/frame", "cpu ms",
                "ms/sphere", "cpu ms/sph.");
    fillTable(0, true);
    const FrameTime empty = timeFrames(frame);
    std::printf("%8u %9s %10.2f %10.2f %12s %12s\n", 0u, "-", empty.wallMs, empty.cpuMs, "-", "-");
    for (SphereMesh mesh : {SphereMesh::Compiled, SphereMesh::Immediate}) {
        setSphereMesh(mesh);
        std::printf("spheres %s\n", mesh == SphereMesh::Compiled ? "from the display list"
                                                                 : "tessellated each time");
        for (bool seen : {true, false})
            for (unsigned count : speakerCounts) {
                if (count == 0) continue;
                fillTable(count, seen);
                const FrameTime t = timeFrames(frame);
                std::printf("%8u %9s %10.2f %10.2f %12.4f %12.4f\n", count,
                            seen ? "seen" : "outside", t.wallMs, t.cpuMs,
                            (t.wallMs - empty.wallMs) / count, (t.cpuMs - empty.cpuMs) / count);
            }
    }
    win3D.close();
    return 0;
}

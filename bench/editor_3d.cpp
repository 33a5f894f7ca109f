// Time to draw the editor's 3D window with many speakers, quadric spheres and
// shaded spheres side by side. Needs a display.
// Usage: bench_editor_3d [install directory]   (default: the build's install)

#include "bench/sphere_rows.h"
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

constexpr float plane = 0.5f;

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

    printSphereRows("speakers", {8, 64, 256}, fillTable, frame);
    win3D.close();
    return 0;
}

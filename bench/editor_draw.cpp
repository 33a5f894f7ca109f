// Time to draw the editor window's content, off screen, with speakers spread
// over four planes.
// Usage: bench_editor_draw [install directory]   (default: the build's install)

#include "bench/frame_timing.h"
#include "bench/offscreen_frame.h"
#include "common/heap.h"
#include "editor/create_window.h"
#include "editor/globals.h"
#include "editor/startup.h"

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <cstdio>
#include <random>

namespace {

constexpr unsigned speakerCounts[] = {0, 64, 512};
constexpr float planes[] = {-0.5f, 0, 0.5f, 1};

void fillLayout(unsigned count) {
    std::mt19937 random(count);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    tabSpeaker.clear();
    for (unsigned i = 0; i < count; ++i) {
        const auto n = static_cast<std::int32_t>(i + 1);
        tabSpeaker.push_back({n, n, coordinate(random), coordinate(random), planes[i % 4]});
    }
    newPlan.clear();
    newBoxPlan.clear();
    for (const float z : planes) {
        newPlan.push_back(z);
        newBoxPlan.emplace_back(550, (1 - z) * 205 + 20);
    }
    planActif = planes[1];
    curSelect = 3;
    flagAll = true; // every studio figure drawn: the heaviest case
}

} // namespace

int main(int argc, char** argv) {
    keepFrameMemory(); // as the programs run
    const std::string install = argc > 1 ? argv[1] : ORVILO_INSTALL_DIR;
    if (quenlayStart({install, "/tmp"}) != 0) {
        std::fprintf(stderr, "cannot load the GUI assets from %s/gui\n", install.c_str());
        return 1;
    }
    sf::RenderTexture target;
    if (!target.create(createWidth, createHeight)) {
        std::fprintf(stderr, "cannot create an off-screen target\n");
        return 1;
    }
    target.setActive(true);

    // CPU time counts the software renderer's threads too and is steadier
    // than the wall clock on a shared machine.
    std::printf("%10s %14s %10s %14s\n", "speakers", "ms/frame", "fps", "cpu ms/frame");
    for (unsigned count : speakerCounts) {
        fillLayout(count);
        const FrameTime t = timeFrames([&] {
            offscreenFrame(target, createContentDraw);
            glFinish(); // count the renderer's share, not only the submission
        });
        std::printf("%10u %14.3f %10.1f %14.3f\n", count, t.wallMs, 1e3 / t.wallMs, t.cpuMs);
    }
    return 0;
}

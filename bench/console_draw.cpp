// Time to draw the main window's content with many objects, off screen: the
// markers batched over the group atlas (today's way) against one sprite per
// marker over its group's own texture, measured side by side in the same run.
// A third way covers the same squares in one colour without blending: what
// reaching those pixels costs at all on this renderer, the floor for any way
// of drawing them.
// Usage: bench_console_draw [--default-heap] [--only sprites|batched|floor] [gui directory]
//   gui directory: the build's install/gui by default.
//   --default-heap: the C library's own heap trimming, as the console ran
//     before it kept its frame memory.
//   --only: that way alone, in a process that has drawn no other way (which
//     changes how the heap behaves with --default-heap).

#include "bench/offscreen_frame.h"
#include "bench/random_scene.h"
#include "common/heap.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/main_window.h"
#include "console/marker_atlas.h"
#include "console/startup.h"
#include "testsupport/per_sprite_markers.h"

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <string>

namespace {

constexpr unsigned objectCounts[] = {1, 100, 1000, 10000};
constexpr double minSeconds = 1.0; // per count and way, after the warm-up
constexpr int rounds = 4;          // the ways alternate, so load changes hit both alike
constexpr int warmUpFrames = 5;

using Draw = void (*)(sf::RenderTarget&);

sf::VertexArray floorVertices(sf::Triangles);

void floorDraw(sf::RenderTarget& target) {
    mainBackdropDraw(target);
    floorVertices.clear();
    appendMarkers(floorVertices);
    target.draw(floorVertices, sf::BlendNone);
    activeRingDraw(target);
}

// Wall time, and the process's processor time (every renderer thread's), which
// other programs on a busy machine inflate far less.
struct Timing {
    double seconds = 0, cpuSeconds = 0;
    long frames = 0;
    double msPerFrame() const { return seconds * 1e3 / static_cast<double>(frames); }
    double cpuMsPerFrame() const { return cpuSeconds * 1e3 / static_cast<double>(frames); }
};

void measure(sf::RenderTexture& target, Draw draw, double forSeconds, Timing& into) {
    using Clock = std::chrono::steady_clock;
    glFinish();
    const auto start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    double seconds = 0;
    long frames = 0;
    while (seconds < forSeconds) {
        offscreenFrame(target, draw);
        ++frames;
        glFinish(); // count the GPU's share, not only the submission
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    into.seconds += seconds;
    into.cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    into.frames += frames;
}

} // namespace

int main(int argc, char** argv) {
    constexpr int wayCount = 3;
    const char* const wayNames[wayCount] = {"sprites", "batched", "floor"};
    bool defaultHeap = false;
    bool runs[wayCount] = {true, true, true};
    defGui = ORVILO_INSTALL_DIR "/gui/";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--default-heap") {
            defaultHeap = true;
        } else if (arg == "--only" && i + 1 < argc) {
            const std::string only = argv[++i];
            for (int w = 0; w < wayCount; ++w)
                runs[w] = only == wayNames[w];
            if (std::find(std::begin(runs), std::end(runs), true) == std::end(runs)) {
                std::fprintf(stderr, "--only takes sprites, batched or floor\n");
                return 2;
            }
        } else {
            defGui = arg + "/";
        }
    }
    if (!defaultHeap) keepFrameMemory();
    if (!loadConsoleAssets()) {
        std::fprintf(stderr, "cannot load the GUI assets from %s\n", defGui.c_str());
        return 1;
    }
    if (!buildMarkerAtlas()) {
        std::fprintf(stderr, "no marker atlas here (shaders or texture size)\n");
        return 1;
    }
    setupMainWindow();
    inpBarString = "0";
    sf::RenderTexture target;
    if (!target.create(mainWidth, mainHeight)) {
        std::fprintf(stderr, "cannot create an off-screen target\n");
        return 1;
    }
    target.setActive(true);

    constexpr Draw ways[wayCount] = {mainContentDrawPerSprite, mainContentDraw, floorDraw};
    std::printf("heap: %s\n", defaultHeap ? "default trimming" : "frame memory kept");
    std::printf("%8s | %-27s | %-27s | %-27s | %s\n", "", "one sprite per marker",
                "batched (atlas)", "floor (one colour, no blend)", "sprites / batched");
    std::printf("%8s |", "objects");
    for (int w = 0; w < wayCount; ++w)
        std::printf(" %8s %8s %8s |", "ms/frame", "us/obj", "cpu ms");
    std::printf(" %6s %6s\n", "wall", "cpu");
    // Per object: what a frame costs beyond the one-object frame, so the bars,
    // icons and views, drawn the same by every way, do not count.
    Timing oneObject[wayCount];
    for (unsigned count : objectCounts) {
        fillRandomScene(count);
        objActif = 0;
        for (int w = 0; w < wayCount; ++w)
            for (int i = 0; runs[w] && i < warmUpFrames; ++i)
                offscreenFrame(target, ways[w]);
        Timing timings[wayCount];
        for (int r = 0; r < rounds; ++r)
            for (int w = 0; w < wayCount; ++w)
                if (runs[w]) measure(target, ways[w], minSeconds / rounds, timings[w]);
        if (count == 1) std::copy(std::begin(timings), std::end(timings), oneObject);
        std::printf("%8u |", count);
        for (int w = 0; w < wayCount; ++w) {
            const double ms = timings[w].msPerFrame();
            if (!runs[w])
                std::printf(" %8s %8s %8s |", "-", "-", "-");
            else if (count > 1)
                std::printf(" %8.3f %8.3f %8.3f |", ms,
                            (ms - oneObject[w].msPerFrame()) * 1e3 / (count - 1),
                            timings[w].cpuMsPerFrame());
            else
                std::printf(" %8.3f %8s %8.3f |", ms, "-", timings[w].cpuMsPerFrame());
        }
        if (runs[0] && runs[1])
            std::printf(" %6.1f %6.1f\n", timings[0].msPerFrame() / timings[1].msPerFrame(),
                        timings[0].cpuMsPerFrame() / timings[1].cpuMsPerFrame());
        else
            std::printf(" %6s %6s\n", "-", "-");
    }
    return 0;
}

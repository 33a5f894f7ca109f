// Time to draw the main window's content with many objects, off screen: the
// markers batched over the group atlas (today's way) against one sprite per
// marker (the former way), measured side by side in the same run.
// Usage: bench_console_draw [gui directory]   (default: the build's install/gui)

#include "console/drawables.h"
#include "console/globals.h"
#include "console/main_window.h"
#include "console/marker_atlas.h"
#include "console/startup.h"
#include "tests/support/per_sprite_markers.h"

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

constexpr unsigned objectCounts[] = {1, 100, 1000, 10000};
constexpr double minSeconds = 1.0; // per count and way, after the warm-up
constexpr int rounds = 4;          // the ways alternate, so load changes hit both alike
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
    }
    objActif = 0;
}

using Draw = void (*)(sf::RenderTarget&);

void frame(sf::RenderTexture& target, Draw draw) {
    target.clear(sf::Color(19, 37, 53));
    draw(target);
    target.display();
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
        frame(target, draw);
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
    defGui = argc > 1 ? std::string(argv[1]) + "/" : ORVILO_INSTALL_DIR "/gui/";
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

    std::printf("%8s | %-37s | %-37s | %s\n", "", "per sprite (former)", "batched (atlas)",
                "per sprite / batched");
    std::printf("%8s | %9s %9s %9s %7s | %9s %9s %9s %7s | %6s %6s\n", "objects", "ms/frame",
                "us/object", "cpu ms", "frames", "ms/frame", "us/object", "cpu ms", "frames",
                "wall", "cpu");
    for (unsigned count : objectCounts) {
        fillScene(count);
        for (Draw draw : {mainContentDrawPerSprite, mainContentDraw})
            for (int i = 0; i < warmUpFrames; ++i)
                frame(target, draw);
        Timing perSprite, batched;
        for (int r = 0; r < rounds; ++r) {
            measure(target, mainContentDrawPerSprite, minSeconds / rounds, perSprite);
            measure(target, mainContentDraw, minSeconds / rounds, batched);
        }
        const auto perObject = [count](const Timing& t) { return t.msPerFrame() * 1e3 / count; };
        std::printf("%8u | %9.3f %9.3f %9.3f %7ld | %9.3f %9.3f %9.3f %7ld | %6.1f %6.1f\n", count,
                    perSprite.msPerFrame(), perObject(perSprite), perSprite.cpuMsPerFrame(),
                    perSprite.frames, batched.msPerFrame(), perObject(batched),
                    batched.cpuMsPerFrame(), batched.frames,
                    perSprite.msPerFrame() / batched.msPerFrame(),
                    perSprite.cpuMsPerFrame() / batched.cpuMsPerFrame());
    }
    return 0;
}

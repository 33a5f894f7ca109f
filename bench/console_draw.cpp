// Time to draw the main window's content with many objects, off screen.
// Usage: bench_console_draw [gui directory]   (default: the build's install/gui)

#include "console/drawables.h"
#include "console/globals.h"
#include "console/main_window.h"
#include "console/startup.h"

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

constexpr unsigned objectCounts[] = {1, 100, 1000, 10000};
constexpr double minSeconds = 1.0; // per count, after the warm-up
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

void frame(sf::RenderTexture& target) {
    target.clear(sf::Color(19, 37, 53));
    mainContentDraw(target);
    target.display();
}

} // namespace

int main(int argc, char** argv) {
    defGui = argc > 1 ? std::string(argv[1]) + "/" : ORVILO_INSTALL_DIR "/gui/";
    if (!loadConsoleAssets()) {
        std::fprintf(stderr, "cannot load the GUI assets from %s\n", defGui.c_str());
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

    std::printf("%10s %14s %14s %10s\n", "objects", "ms/frame", "us/object", "frames");
    for (unsigned count : objectCounts) {
        fillScene(count);
        for (int i = 0; i < warmUpFrames; ++i)
            frame(target);
        glFinish();
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        long frames = 0;
        double seconds = 0;
        while (seconds < minSeconds) {
            frame(target);
            ++frames;
            glFinish(); // count the GPU's share, not only the submission
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        const double perFrame = seconds / static_cast<double>(frames);
        std::printf("%10u %14.3f %14.3f %10ld\n", count, perFrame * 1e3, perFrame * 1e6 / count,
                    frames);
    }
    return 0;
}

// Start-up time of both programs: from starting the process to its main
// window mapped on the display, and to its first frame shown there; the
// median of several starts each, every subject in turns so that a change of
// the machine's load hits them alike. A bare window of the same size, title
// and colour, drawn by this program, shows what the graphics stack alone
// costs. Needs a display.
// Usage: bench_startup [runs] [install directory...]
//   runs: 7 by default; install directories: the build's install by default,
//   several to compare builds.

#include "testsupport/harness.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Event.hpp>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto giveUp = 30s;
constexpr const char* bareOption = "--bare-window";

// Both main windows are cleared to this colour, and show it at the
// subject's pixel once their first frame is drawn.
const sf::Color backgroundColour(19, 37, 53);
constexpr unsigned long background = 0x132535;

struct Subject {
    std::string label;
    std::string path;
    std::vector<std::string> args;
    const char* title; // of its main window
    int x, y;          // a pixel of the background in its first frame
    std::vector<double> mapped, shown;
};

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool showsBackground(Display* dpy, Window w, int x, int y) {
    XImage* image = XGetImage(dpy, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long rgb =
        XGetPixel(image, 0, 0) & (image->red_mask | image->green_mask | image->blue_mask);
    XDestroyImage(image);
    return rgb == background;
}

// One start: adds the milliseconds to the main window mapped and to its
// first frame; false when either did not come.
bool timeStart(Display* dpy, Subject& s) {
    XSync(dpy, True); // no stale event
    const auto start = Clock::now();
    Program program(s.path, s.args);
    Window main = 0;
    while (!main && Clock::now() - start < giveUp) {
        program.out(); // keeps its pipe from filling
        if (!XPending(dpy)) {
            pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
            poll(&fd, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type != MapNotify) continue;
        const double ms = msSince(start);
        char* name = nullptr;
        if (XFetchName(dpy, event.xmap.window, &name) && name && s.title == std::string(name)) {
            main = event.xmap.window;
            s.mapped.push_back(ms);
        }
        if (name) XFree(name);
    }
    if (!main) return false;
    // An X error (the window gone) would end this process: look only while it lives.
    while (Clock::now() - start < giveUp && !program.waitExit(0ms)) {
        program.out();
        if (showsBackground(dpy, main, s.x, s.y)) {
            s.shown.push_back(msSince(start));
            return true;
        }
        // Looking costs the display server and this process: leave the
        // program the processors.
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void printLoadAverage(const char* when) {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %s: %.2f %.2f %.2f (1, 5, 15 min)\n", when, load[0], load[1],
                    load[2]);
}

// The floor: a window as the program's, cleared and shown, nothing else.
int bareWindow(const char* title, unsigned width, unsigned height) {
    sf::RenderWindow window(sf::VideoMode(width, height, 32), title);
    for (int frame = 0; frame < 100 && window.isOpen(); ++frame) {
        sf::Event event;
        while (window.pollEvent(event)) {
        }
        window.clear(backgroundColour);
        window.display();
        sf::sleep(sf::milliseconds(20));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && argv[1] == std::string(bareOption))
        return bareWindow(argv[2], static_cast<unsigned>(std::atoi(argv[3])),
                          static_cast<unsigned>(std::atoi(argv[4])));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<std::string> installs(argv + std::min(argc, 2), argv + argc);
    if (installs.empty()) installs.push_back(ORVILO_INSTALL_DIR);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    // Top-level windows are the root's children: their maps come here.
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    char dir[] = "/tmp/orvilo-startup-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    const std::string home = dir;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");

    std::vector<Subject> subjects;
    for (const std::string& install : installs) {
        subjects.push_back({install + " orvilo",
                            install + "/orvilo",
                            {install, home},
                            "Vue de dessus",
                            100,
                            100,
                            {},
                            {}});
        subjects.push_back({install + " quenlay",
                            install + "/quenlay",
                            {install, home},
                            "Espace",
                            580,
                            100,
                            {},
                            {}});
    }
    subjects.push_back({"bare window 810 x 846",
                        self,
                        {bareOption, "Vue de dessus", "810", "846"},
                        "Vue de dessus",
                        100,
                        100,
                        {},
                        {}});
    subjects.push_back({"bare window 1050 x 846",
                        self,
                        {bareOption, "Espace", "1050", "846"},
                        "Espace",
                        580,
                        100,
                        {},
                        {}});

    printLoadAverage("before");
    for (int run = 0; run < runs; ++run)
        for (Subject& s : subjects)
            if (!timeStart(dpy, s)) {
                std::fprintf(stderr, "%s: no main window shown within %lld s\n", s.label.c_str(),
                             static_cast<long long>(giveUp.count()));
                return 1;
            }
    std::printf("ms from the start, %d starts each: median (min to max)\n", runs);
    std::printf("%-40s %24s %24s\n", "", "main window mapped", "its first frame shown");
    for (const Subject& s : subjects) {
        std::printf("%-40s", s.label.c_str());
        for (const std::vector<double>* ms : {&s.mapped, &s.shown})
            std::printf(" %8.1f (%5.1f to %5.1f)", median(*ms),
                        *std::min_element(ms->begin(), ms->end()),
                        *std::max_element(ms->begin(), ms->end()));
        std::printf("\n");
    }
    printLoadAverage("after");
    std::filesystem::remove_all(home);
    XCloseDisplay(dpy);
    return 0;
}

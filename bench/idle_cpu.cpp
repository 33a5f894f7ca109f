// CPU share of the real programs under the display: left alone for ten
// seconds, and while a drag is under way in the console.

#include "testsupport/harness.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto measured = 10s;

// User plus system time of a process so far, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 14; ++i)
        rest >> field; // state ... cmajflt
    unsigned long utime = 0, stime = 0;
    rest >> utime >> stime;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Percent of one core the program used while `during` ran for the period.
template <class During> double share(Program& program, During during) {
    const double before = cpuSeconds(program.pid());
    const auto start = std::chrono::steady_clock::now();
    during();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 100 * (cpuSeconds(program.pid()) - before) / wall;
}

void idle(Program& program) {
    const auto end = std::chrono::steady_clock::now() + measured;
    while (std::chrono::steady_clock::now() < end) {
        program.out(); // keeps its output pipe from filling
        std::this_thread::sleep_for(100ms);
    }
}

} // namespace

int main() {
    Desktop screen;
    if (!screen.ok()) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    {
        Installation inst;
        Program console(inst.install() + "/orvilo", {inst.install(), inst.home()});
        const auto main = screen.findWindow("Vue de dessus", console.pid());
        if (!main || !console.waitLine(" objetCreate 1")) return 1;
        screen.move(*main, 0, 0);
        std::this_thread::sleep_for(2s); // start-up settles
        std::printf("console idle:      %5.1f %% of a core\n",
                    share(console, [&] { idle(console); }));
        const double dragging = share(console, [&] {
            screen.press(*main, 200, 230);
            const auto end = std::chrono::steady_clock::now() + measured;
            for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
                screen.pointer(*main, 150 + (i % 100), 230);
                console.out();
                std::this_thread::sleep_for(10ms);
            }
            screen.release();
        });
        std::printf("console dragging:  %5.1f %% of a core\n", dragging);
        screen.close(*main);
        console.waitExit();
    }
    {
        Installation inst;
        Program editor(inst.install() + "/quenlay", {inst.install(), inst.home()});
        const auto window = screen.findWindow("Espace", editor.pid());
        if (!window) return 1;
        screen.move(*window, 0, 0);
        std::this_thread::sleep_for(2s);
        std::printf("editor idle:       %5.1f %% of a core\n",
                    share(editor, [&] { idle(editor); }));
        screen.close(*window);
        editor.waitExit();
    }
    return 0;
}

// CPU share of the real programs under the display: left alone for ten
// seconds in each state a user may leave them in, and while a drag is under
// way in the console.

#include "testsupport/harness.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto measured = 10s;
constexpr auto startUp = 2s; // after the first object: the start-up has settled

// Nothing listens on port 1: the link to the DAW's surface waits, trying every second.
const char* const dawAwaited = "DAW=0\ndestination=127.0.0.1\nportD=9\ntrack=0\nportW=1\n";
const char* const followingOff = "DAW=0\ndestination=127.0.0.1\nportD=9\ntrack=0\nsuivi=0\n";

// Where the console's main window leaves room on the screen: the pointer
// rests there, over no window.
constexpr int awayX = 1500, awayY = 700;
// The preferences icon, and the 3D view's, on the tool bar.
constexpr int tipX = 20, tipY = 14;
constexpr int view3DX = 712, view3DY = 14;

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

void idleShare(const char* state, Program& program) {
    std::printf("%-40s %5.1f %% of a core\n", state, share(program, [&] { idle(program); }));
    std::fflush(stdout);
}

// A console of its own installation (no preferences file when `preferences`
// is null), its main window in the screen's corner, the pointer away from it,
// started up; `run` is given the console and its main window.
template <class Run> bool withConsole(Desktop& screen, const char* preferences, Run run) {
    Installation inst;
    if (preferences) inst.writePreferences(preferences);
    Program console(inst.install() + "/orvilo", {inst.install(), inst.home()}, "",
                    {"XDG_CONFIG_HOME=" + inst.root() + "/config"});
    const auto main = screen.findWindow("Vue de dessus", console.pid());
    if (!main || !console.waitLine(" objetCreate 1")) return false;
    screen.move(*main, 0, 0);
    screen.pointer(*main, awayX, awayY);
    std::this_thread::sleep_for(startUp);
    const bool ran = run(console, *main);
    screen.close(*main);
    console.waitExit();
    return ran;
}

} // namespace

int main() {
    Desktop screen;
    if (!screen.ok()) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    // No preferences file: no DAW host, the console says so on its status
    // line at start-up and marks the preferences icon.
    if (!withConsole(screen, nullptr, [&](Program& console, Window main) {
            idleShare("console idle, no DAW host:", console);
            const double dragging = share(console, [&] {
                screen.press(main, 200, 230);
                const auto end = std::chrono::steady_clock::now() + measured;
                for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
                    screen.pointer(main, 150 + (i % 100), 230);
                    console.out();
                    std::this_thread::sleep_for(10ms);
                }
                screen.release();
            });
            std::printf("%-40s %5.1f %% of a core\n", "console dragging:", dragging);
            return true;
        }))
        return 1;
    if (!withConsole(screen, dawAwaited, [&](Program& console, Window main) {
            idleShare("console idle, following, DAW awaited:", console);
            // Each measured from the user's last act on: the tip's wait,
            // the line's hold and fade are in it.
            screen.pointer(main, tipX, tipY);
            idleShare("console idle, a tip shown:", console);
            screen.pointer(main, awayX, awayY);
            screen.key(main, "n"); // track numbers: said on the status line
            idleShare("console idle, status line said:", console);
            screen.click(main, view3DX, view3DY);
            const auto view3D = screen.findWindow("Vue 3D", console.pid());
            if (!view3D) return false;
            screen.pointer(main, awayX, awayY);
            std::this_thread::sleep_for(startUp);
            idleShare("console idle, 3D window open:", console);
            return true;
        }))
        return 1;
    if (!withConsole(screen, followingOff, [&](Program& console, Window) {
            idleShare("console idle, following off:", console);
            return true;
        }))
        return 1;
    {
        Installation inst;
        Program editor(inst.install() + "/quenlay", {inst.install(), inst.home()});
        const auto window = screen.findWindow("Espace", editor.pid());
        if (!window) return 1;
        screen.move(*window, 0, 0);
        std::this_thread::sleep_for(startUp);
        idleShare("editor idle:", editor);
        screen.close(*window);
        editor.waitExit();
    }
    return 0;
}

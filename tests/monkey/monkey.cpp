#include "tests/monkey/monkey.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

constexpr std::size_t recentKept = 40;
constexpr int screenWidth = 2400, screenHeight = 1400; // scripts/xvfb.sh
// A pause after each input: the program keeps up instead of finding a
// backlog of thousands of events at once.
constexpr auto pace = 3ms;
// Every so many inputs the program must show it has kept up.
constexpr int heartbeat = 100;
// A loaded machine with software GL under the sanitizers may take tens of
// seconds to create a GL window; a program stuck for minutes is a finding.
constexpr auto answerTime = 180s;

const char* const keys[] = {
    "a",       "b",         "c",           "d",        "e",          "f",        "g",
    "h",       "i",         "j",           "k",        "l",          "m",        "n",
    "o",       "p",         "q",           "r",        "s",          "t",        "u",
    "v",       "w",         "x",           "y",        "z",          "0",        "1",
    "2",       "3",         "4",           "5",        "6",          "7",        "8",
    "9",       "Up",        "Down",        "Left",     "Right",      "KP_0",     "KP_1",
    "KP_2",    "KP_3",      "KP_4",        "KP_5",     "KP_6",       "KP_7",     "KP_8",
    "KP_9",    "KP_Add",    "KP_Subtract", "KP_Enter", "KP_Decimal", "Num_Lock", "Delete",
    "Return",  "Escape",    "BackSpace",   "Tab",      "space",      "Home",     "End",
    "Page_Up", "Page_Down", "minus",       "period",   "F1",         "Insert",
};
const char* const modifiers[] = {"Shift_L", "Control_L", "Alt_L"};

// Texts a user's hands or a pasted clipboard produce, the awkward ones first.
const char* const nasty[] = {
    "",
    ".",
    "..",
    "../../../monkey-escape",
    "../../monkey-escape",
    "/tmp/monkey-escape",
    "a/b/c",
    "%s%n%x",
    "-0",
    "-1e39",
    "1e40",
    "1.1754944e-38",
    "nan",
    "-inf",
    "99999999999999999999",
    "-2147483649",
    "65535",
    "65536",
    "0x1p-149",
    "1,2,3,4,5,6",
    "  ",
};

std::string where(const std::string& title, int x, int y) {
    return "\"" + title + "\" (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}
int anyButton(std::mt19937& rng) {
    // Left and right most, as users do; 4 to 7 are the two wheels.
    static const int buttons[] = {1, 1, 1, 1, 3, 3, 3, 2, 4, 5, 6, 7};
    return buttons[std::uniform_int_distribution<int>(0, int(std::size(buttons)) - 1)(rng)];
}

} // namespace

std::pair<int, int> Monkey::sizeOf(Window w) {
    // A window gone between listing and asking reads as a single pixel.
    const auto [width, height] = screen_.size(w);
    return {std::clamp(width, 1, screenWidth), std::clamp(height, 1, screenHeight)};
}

Monkey::Monkey(Desktop& screen, Program& program, Window main, MonkeyPlan plan, std::uint32_t seed)
    : screen_(screen), program_(program), main_(main), plan_(std::move(plan)), rng_(seed),
      mainSize_(screen.size(main)) {}

std::vector<Monkey::Target> Monkey::openWindows() {
    std::vector<Target> open{{main_, &plan_.main, true}};
    for (const MonkeyWindow& kind : plan_.others)
        for (Window w : screen_.windows(kind.title))
            if (const pid_t owner = screen_.windowPid(w); owner == 0 || owner == program_.pid())
                open.push_back({w, &kind, false});
    return open;
}

const Monkey::Target& Monkey::pick(const std::vector<Target>& open) {
    // Half of the inputs go to the main window, the rest to the others.
    const Target& t =
        open.size() == 1 || chance(0.5)
            ? open.front()
            : open[static_cast<std::size_t>(uniform(1, static_cast<int>(open.size()) - 1))];
    ++reached_[t.kind->title];
    return t;
}

bool Monkey::forbidden(const Target& t, int x, int y) {
    // The point on the main window, whichever window was aimed at: the press
    // lands on what is shown there.
    const auto [tx, ty] = screen_.position(t.window);
    const auto [mx, my] = screen_.position(main_);
    const int px = tx + x - mx, py = ty + y - my;
    for (const Area& a : plan_.forbidden)
        if (a.contains(px, py)) return true;
    return false;
}

bool Monkey::pressable(Window w, int x, int y) {
    if (screen_.pointer(w, x, y)) return true;
    note("  not pressed: the window is gone");
    return false;
}

std::pair<int, int> Monkey::pressPoint(const Target& t, bool hotShare) {
    const auto [w, h] = sizeOf(t.window);
    for (int tries = 0; tries < 1000; ++tries) {
        int x, y;
        const Area* a =
            hotShare && !t.kind->hot.empty() && chance(0.4)
                ? &t.kind->hot[static_cast<std::size_t>(uniform(0, int(t.kind->hot.size()) - 1))]
                : nullptr;
        // Only the part of a hot area the window still covers: a press beside
        // a shrunk window would reach the desktop, which a window manager
        // takes for itself (a wheel there switches desktops, a right press
        // opens its menu).
        if (a && a->x0 < w && a->y0 < h) {
            x = uniform(a->x0, std::min(a->x1, w - 1));
            y = uniform(a->y0, std::min(a->y1, h - 1));
        } else {
            x = uniform(0, std::max(0, w - 1));
            y = uniform(0, std::max(0, h - 1));
        }
        if (!forbidden(t, x, y)) return {x, y};
    }
    return {0, 0}; // only a window squeezed into a forbidden area gets here
}

std::string Monkey::text() {
    const int kind = uniform(0, 9);
    std::string s;
    if (kind <= 3) { // short, printable
        for (int i = uniform(1, 12); i > 0; --i)
            s.push_back(static_cast<char>(uniform(32, 126)));
    } else if (kind <= 5) {
        s = nasty[uniform(0, int(std::size(nasty)) - 1)];
    } else if (kind <= 7) { // long
        for (int i = uniform(100, 800); i > 0; --i)
            s.push_back(static_cast<char>(uniform(32, 126)));
    } else { // control characters among the rest
        for (int i = uniform(1, 30); i > 0; --i)
            s.push_back(static_cast<char>(chance(0.5) ? uniform(1, 31) : uniform(32, 127)));
    }
    if (chance(0.3)) s.push_back('\r');
    return s;
}

void Monkey::note(const std::string& what) {
    recent_.push_back(what);
    journal_ += what + "\n";
    if (recent_.size() > recentKept) recent_.pop_front();
}

std::string Monkey::recent() const {
    std::string all;
    for (const std::string& s : recent_)
        all += s + "\n";
    return all;
}

void Monkey::click(const std::vector<Target>& open) {
    const Target& t = pick(open);
    const auto [x, y] = pressPoint(t, true);
    const int button = anyButton(rng_);
    note("click " + std::to_string(button) + " " + where(t.kind->title, x, y));
    lastWindow_ = t.window;
    lastTitle_ = t.kind->title;
    lastX_ = x;
    lastY_ = y;
    screen_.raise(t.window);
    if (!pressable(t.window, x, y)) return;
    screen_.buttonEvent(button, true);
    screen_.buttonEvent(button, false);
}

void Monkey::drag(const std::vector<Target>& open) {
    const Target& t = pick(open);
    const auto [x, y] = pressPoint(t, true);
    const int button = chance(0.7) ? 1 : anyButton(rng_);
    const auto [w, h] = sizeOf(t.window);
    std::string path = "drag " + std::to_string(button) + " " + where(t.kind->title, x, y);
    screen_.raise(t.window);
    if (!pressable(t.window, x, y)) return;
    screen_.buttonEvent(button, true);
    for (int step = uniform(1, 12); step > 0; --step) {
        // Now and then beyond the window's edges, as a hand overshoots.
        const int mx = uniform(-40, w + 40), my = uniform(-40, h + 40);
        path += " -> (" + std::to_string(mx) + ", " + std::to_string(my) + ")";
        screen_.pointer(t.window, mx, my);
        std::this_thread::sleep_for(pace);
    }
    screen_.buttonEvent(button, false);
    note(path);
}

void Monkey::move(const std::vector<Target>& open) {
    const Target& t = pick(open);
    const auto [w, h] = sizeOf(t.window);
    const int x = uniform(0, std::max(0, w - 1)), y = uniform(0, std::max(0, h - 1));
    note("move " + where(t.kind->title, x, y));
    screen_.raise(t.window);
    screen_.pointer(t.window, x, y);
}

void Monkey::key(const std::vector<Target>& open) {
    const Target& t = pick(open);
    const std::string name = keys[uniform(0, int(std::size(keys)) - 1)];
    // Under a window manager Alt with a key is the manager's (its window menu,
    // window cycling, lowering), not the program's.
    const int lastModifier = underWindowManager() ? 1 : 2;
    const char* modifier = chance(0.15) ? modifiers[uniform(0, lastModifier)] : nullptr;
    note("key " + std::string(modifier ? modifier + std::string("+") : "") + name + " \"" +
         t.kind->title + "\"");
    screen_.focus(t.window);
    if (modifier) screen_.keyEvent(modifier, true);
    screen_.keyEvent(name, true);
    screen_.keyEvent(name, false);
    if (modifier) screen_.keyEvent(modifier, false);
}

void Monkey::typeText(const std::vector<Target>& open) {
    const Target& t = pick(open);
    const std::string s = text();
    std::string shown;
    for (char c : s)
        shown += (static_cast<unsigned char>(c) < 32 || c == 127)
                     ? "\\x" + std::to_string(static_cast<int>(c))
                     : std::string(1, c);
    note("type \"" + t.kind->title + "\" [" + std::to_string(s.size()) + "] " +
         shown.substr(0, 80));
    screen_.typeFast(t.window, s);
}

void Monkey::wheel(const std::vector<Target>& open) {
    const Target& t = pick(open);
    const auto [x, y] = pressPoint(t, true);
    const int button = uniform(4, 7), notches = uniform(1, 15);
    note("wheel " + std::to_string(button) + " x" + std::to_string(notches) + " " +
         where(t.kind->title, x, y));
    if (!pressable(t.window, x, y)) return;
    for (int i = 0; i < notches; ++i) {
        screen_.buttonEvent(button, true);
        screen_.buttonEvent(button, false);
    }
}

void Monkey::resize() {
    // Often back to the first size, where the hot areas are.
    const int kind = uniform(0, 9);
    int w = mainSize_.first, h = mainSize_.second;
    if (kind < 3) {
        w = uniform(1, 120);
        h = uniform(1, 120);
    } else if (kind < 6) {
        w = uniform(1, screenWidth);
        h = uniform(1, screenHeight);
    }
    note("resize \"" + plan_.main.title + "\" to " + std::to_string(w) + " x " + std::to_string(h));
    screen_.resize(main_, w, h);
}

void Monkey::closeOne(const std::vector<Target>& open) {
    if (open.size() < 2) return;
    const Target& t = open[static_cast<std::size_t>(uniform(1, int(open.size()) - 1))];
    note("close \"" + t.kind->title + "\"");
    screen_.close(t.window); // never the main window: that ends the program
}

void Monkey::again(const std::vector<Target>& open) {
    const auto same = std::find_if(open.begin(), open.end(),
                                   [&](const Target& t) { return t.window == lastWindow_; });
    const auto [w, h] = sizeOf(lastWindow_);
    // The window may have shrunk since: a press beside it would reach the desktop.
    if (same == open.end() || forbidden(*same, lastX_, lastY_) || lastX_ >= w || lastY_ >= h)
        return click(open);
    // The right button half the time: on what the first press placed, it
    // opens the windows behind it.
    const int button = chance(0.5) ? 3 : anyButton(rng_);
    note("again " + std::to_string(button) + " " + where(lastTitle_, lastX_, lastY_));
    screen_.raise(lastWindow_);
    if (!pressable(lastWindow_, lastX_, lastY_)) return;
    screen_.buttonEvent(button, true);
    screen_.buttonEvent(button, false);
}

bool Monkey::answers(std::chrono::milliseconds timeout) {
    const auto [w, h] = sizeOf(main_);
    // In front of the program's other windows, as a user's click brings it:
    // any point of it then takes the pointer.
    screen_.raise(main_);
    // Only the part on the screen can take the pointer.
    const auto [mx, my] = screen_.position(main_);
    // A window manager may keep one of the program's windows above it: only
    // a point that shows takes the pointer.
    int x = 0, y = 0;
    bool shows = false;
    for (int tries = 0; tries < 200 && !shows; ++tries) {
        x = uniform(0, std::max(0, std::min(w, screenWidth - mx) - 1));
        y = uniform(0, std::max(0, std::min(h, screenHeight - my) - 1));
        shows = screen_.visibleAt(main_, x, y);
    }
    if (!shows) {
        note("main window covered: no move to answer");
        return true;
    }
    const std::size_t seen = program_.out().size();
    screen_.pointer(main_, w + 100, h + 100); // off it, so that coming back is a move
    screen_.pointer(main_, x, y);
    const std::string trace = "Window Dessus mouse x: " + std::to_string(x);
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + timeout;
    do {
        const auto& out = program_.out();
        if (std::find(out.begin() + static_cast<long>(seen), out.end(), trace) != out.end()) {
            slowest_ = std::max(
                slowest_,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            return true;
        }
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < end);
    note("no answer to a move to " + where(plan_.main.title, x, y));
    return false;
}

int Monkey::run(int count) {
    // Shares of the inputs, in the order of the switch below.
    std::discrete_distribution<int> action({30, 12, 8, 20, 8, 8, 4, 3, 12});
    int sent = 0;
    for (; sent < count; ++sent) {
        if (sent % 20 == 0 && program_.waitExit(0ms)) break;
        if (sent % heartbeat == 0 && !answers(answerTime)) break;
        const std::vector<Target> open = openWindows();
        switch (action(rng_)) {
        case 0: click(open); break;
        case 1: drag(open); break;
        case 2: move(open); break;
        case 3: key(open); break;
        case 4: typeText(open); break;
        case 5: wheel(open); break;
        case 6: resize(); break;
        case 7: closeOne(open); break;
        default: again(open); break;
        }
        program_.out(); // its traces must never fill the pipe and stall it
        std::this_thread::sleep_for(pace);
    }
    return sent;
}

void Monkey::settle(int width, int height) {
    for (int button = 1; button <= 7; ++button)
        screen_.buttonEvent(button, false);
    for (const char* m : modifiers)
        screen_.keyEvent(m, false);
    screen_.resize(main_, width, height);
}

std::vector<pid_t> descendants(pid_t pid) {
    // Parent of every process, from /proc/N/stat: "N (name) S PPID ...".
    std::vector<std::pair<pid_t, pid_t>> parentOf;
    if (DIR* proc = opendir("/proc")) {
        while (const dirent* d = readdir(proc)) {
            const pid_t p = static_cast<pid_t>(std::atoi(d->d_name));
            if (p <= 0) continue;
            std::ifstream stat("/proc/" + std::string(d->d_name) + "/stat");
            std::string line;
            if (!std::getline(stat, line)) continue;
            const auto close = line.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream rest(line.substr(close + 1));
            char state;
            pid_t parent = 0;
            rest >> state >> parent;
            parentOf.emplace_back(p, parent);
        }
        closedir(proc);
    }
    std::vector<pid_t> found{pid};
    for (std::size_t i = 0; i < found.size(); ++i)
        for (const auto& [child, parent] : parentOf)
            if (parent == found[i]) found.push_back(child);
    found.erase(found.begin());
    return found;
}

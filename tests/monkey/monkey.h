#pragma once
// Random X input for a real program: presses of every button, drags, keys,
// typed text, wheel notches, resizes of its main window and closes of its
// other windows, all drawn from one seed.

#include "testsupport/harness.h"

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

// A window rectangle, bounds included.
struct Area {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// A window the program may have open, found by its title; `hot` areas get a
// share of the presses so that the controls are reached at all.
struct MonkeyWindow {
    std::string title;
    std::vector<Area> hot;
};

struct MonkeyPlan {
    MonkeyWindow main;
    // Main-window points no button goes down on (icons that start programs).
    std::vector<Area> forbidden;
    std::vector<MonkeyWindow> others;
};

class Monkey {
  public:
    // `main` is the program's main window, at the screen's corner.
    Monkey(Desktop& screen, Program& program, Window main, MonkeyPlan plan, std::uint32_t seed);

    // Sends `count` inputs, fewer when the program ends or stops answering;
    // how many were sent.
    int run(int count);
    // A pointer move over the main window is traced: true when the trace
    // came within the time (the program keeps up and is not stuck).
    bool answers(std::chrono::milliseconds timeout);
    // The longest wait for such a trace, in seconds.
    double slowest() const { return slowest_; }
    // Buttons and modifiers back up, the main window back to `width` x `height`.
    void settle(int width, int height);
    // The last inputs sent, oldest first: a failure's context.
    std::string recent() const;
    // Every input sent, one a line.
    const std::string& journal() const { return journal_; }
    // How many inputs went to each window title.
    const std::map<std::string, int>& reached() const { return reached_; }

  private:
    struct Target {
        Window window;
        const MonkeyWindow* kind;
        bool main;
    };
    std::vector<Target> openWindows();
    const Target& pick(const std::vector<Target>& open);
    // A point of the window a button may go down on.
    std::pair<int, int> pressPoint(const Target& t, bool hotShare);
    bool forbidden(const Target& t, int x, int y);
    // The pointer on the point, if a press there would reach a window: one
    // closed meanwhile leaves the bare desktop under it.
    bool pressable(Window w, int x, int y);
    std::pair<int, int> sizeOf(Window w);
    std::string text();
    void note(const std::string& what);

    void click(const std::vector<Target>& open);
    void drag(const std::vector<Target>& open);
    void move(const std::vector<Target>& open);
    void key(const std::vector<Target>& open);
    void typeText(const std::vector<Target>& open);
    void wheel(const std::vector<Target>& open);
    void resize();
    void closeOne(const std::vector<Target>& open);
    void again(const std::vector<Target>& open);

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    Desktop& screen_;
    Program& program_;
    Window main_;
    MonkeyPlan plan_;
    std::mt19937 rng_;
    std::pair<int, int> mainSize_; // at the start
    std::deque<std::string> recent_;
    std::map<std::string, int> reached_;
    std::string journal_;
    double slowest_ = 0;
    // The last press: a second press there, with another button, reaches
    // what the first one placed.
    Window lastWindow_ = 0;
    std::string lastTitle_;
    int lastX_ = 0, lastY_ = 0;
};

// Processes descended from `pid`, nearest first.
std::vector<pid_t> descendants(pid_t pid);

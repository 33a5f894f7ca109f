#pragma once
// Drives the real programs under the test display: starts them with a
// temporary install directory and home, finds their windows, sends real X
// input with XTest, reads their traces and their pixels.

#include "testsupport/temp_dir.h"
#include "testsupport/wait_for.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

// Xlib stays out of the tests: its macros clash with the test framework.
struct _XDisplay;
using Window = unsigned long;

// A temporary install directory made from the build's one (programs, launcher,
// gui/), a temporary home with its data directories, both removed at the end.
class Installation {
  public:
    // Every gui file except `missing` (empty: none); the install directory is
    // named `folder` (blanks and quotes allowed).
    explicit Installation(const std::string& missing = "", const std::string& folder = "inst");
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    const std::string& install() const { return install_; }
    const std::string& home() const { return home_; }
    std::string root() const { return root_.path(); }
    void writePreferences(const std::string& content) const;
    // The plug-in build and the DAW session command, which the FAUST button
    // and the user run; left out otherwise, so that a click costs no build.
    void addDawTools() const;

  private:
    TempDir root_; // removed with everything in it
    std::string install_, home_;
};

// The build's own install directory.
std::string buildInstall();

// A program started in the background with its stdout and stderr read here.
class Program {
  public:
    Program(const std::string& path, const std::vector<std::string>& args,
            const std::string& workdir = "", const std::vector<std::string>& env = {});
    ~Program(); // kills it if it still runs
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for a stdout line equal to `line`; true when it came.
    bool waitLine(const std::string& line, std::chrono::milliseconds timeout = 20s);
    // Waits for the exit; its status, or nothing on time-out.
    std::optional<int> waitExit(std::chrono::milliseconds timeout = 20s);
    const std::vector<std::string>& out();
    const std::string& err();

  private:
    void pump(std::chrono::milliseconds wait);
    pid_t pid_ = -1;
    int outFd_ = -1, errFd_ = -1;
    std::string outPartial_, errText_;
    std::vector<std::string> outLines_;
    std::optional<int> status_;
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& os, const Rgb& c);

// The test display (DISPLAY).
class Desktop {
  public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    // With ORVILO_WM=openbox it also starts that window manager, when none
    // runs, for its own lifetime.
    bool ok() const;

    // The first mapped top-level window with this title (and this process,
    // when pid is given and the window says whose it is).
    std::optional<Window> findWindow(const std::string& title, pid_t pid = 0,
                                     std::chrono::milliseconds timeout = 20s);
    std::vector<Window> windows(const std::string& title);
    // Every mapped top-level window with a title, with its title; with a
    // pid, only those that say they are this process's.
    std::vector<std::pair<Window, std::string>> titledWindows(pid_t pid = 0);
    // Until a window just opened has come to rest (its place and size the
    // same for a second): a program or a window manager may move it once it
    // is mapped, and a click meanwhile could miss it.
    void settle(Window w);
    pid_t windowPid(Window w);
    void move(Window w, int x, int y);
    std::pair<int, int> size(Window w);
    std::pair<int, int> position(Window w); // of its top-left pixel on the screen
    std::pair<int, int> screenSize();
    // The window with what a window manager draws around it (its frame), on
    // the screen: x, y, width, height.
    std::array<int, 4> outerRect(Window w);
    // A press and release; under a window manager it returns once the
    // manager has passed them on to the program (it holds a click while it
    // focuses and raises the window), so keys typed next come after it.
    void click(Window w, int x, int y, int button = 1);
    // One key pressed and released, by its X name ("Delete").
    void key(Window w, const std::string& keysym);
    // The same with a modifier held around it ("Control_L", "z").
    void keyWith(Window w, const std::string& modifier, const std::string& keysym);
    // The pointer to the window's point. False when the window is gone (the
    // pointer stays) or the point lies on the bare desktop: a press there
    // would open the manager's menus or switch desktops.
    bool pointer(Window w, int x, int y);
    void type(Window w, const std::string& text);
    void close(Window w); // as a window manager's close button does
    // Destroys the window from this client, as xkill or a window manager can.
    void destroy(Window w);
    // A button held down at a point until release(); moves in between drag.
    void press(Window w, int x, int y, int button = 1);
    void release(int button = 1);
    void focus(Window w); // as a window manager gives it on a click
    // Brings the window in front of the others, as a user's click on it
    // does (under a window manager, through the manager: focused too);
    // returns once it is on top.
    void raise(Window w);
    // Whether the window's point shows: no window stacked above covers it
    // (a window manager may refuse to raise one over another).
    bool visibleAt(Window w, int x, int y);
    // As a user's drag of the window's border: the program gets a Resized event.
    void resize(Window w, int width, int height);
    // One button or key going down or up where the pointer is, without waiting.
    void buttonEvent(int button, bool down);
    void keyEvent(const std::string& keysym, bool down);
    // Text as a keyboard gives it: shift where the character needs it,
    // control characters as Control with a letter (or their own key).
    void typeFast(Window w, const std::string& text);
    Rgb pixel(Window w, int x, int y);
    // Waits until the pixel shows the colour; the last colour seen.
    Rgb waitPixel(Window w, int x, int y, Rgb want, std::chrono::milliseconds timeout = 10s);
    // A rectangle's pixels, row by row (empty when it cannot be read).
    std::vector<Rgb> pixels(Window w, int x, int y, int width, int height);

  private:
    // Under a window manager: until the last press and release have gone
    // through it (the pointer is free again).
    void settlePointer();
    _XDisplay* dpy_ = nullptr;
    pid_t wm_ = -1;
};

// The top-level windows shown on the display while it watches (a window
// manager's frames stand for the windows they hold): where each was as it
// showed, and every move afterwards. From the display's own notices, so a
// move made just after the showing is seen even if nothing waits for it.
class MapWatch {
  public:
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    struct Shown {
        std::string title;
        std::array<int, 4> atMap;                    // x, y, width, height
        std::vector<std::pair<int, int>> movesAfter; // each new top-left corner
    };
    // The windows with a title shown so far, in the order they showed (a
    // window shown again counts again).
    std::vector<Shown> shown();

  private:
    struct Seen {
        Window window;
        std::array<int, 4> rect;
        int record; // index in shown_ while mapped, else -1
    };
    void read();
    _XDisplay* dpy_ = nullptr;
    std::vector<Seen> seen_;
    std::vector<Shown> shown_;
    std::vector<Window> shownWindow_; // whose each record is, for its title
};

// The tests run as a user does, under a window manager (ORVILO_WM=openbox).
bool underWindowManager();

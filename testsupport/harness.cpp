/*
 * Lets a test run real programs and act as their user. An installation is laid out in a temporary
 * directory, a child process runs with its output captured through pipes, and an X connection
 * sends synthetic input and reads back windows and pixels. Nothing leaves the pipes by itself:
 * each waiting or reading call on the child pumps them. ORVILO_WM decides whether a window manager
 * is expected, which changes how windows are raised and how input is waited for. Mapped windows
 * are logged over a second X connection, whose events queue up until they are asked for.
 */
#include "testsupport/harness.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

std::string buildInstall() {
    return ORVILO_INSTALL_DIR;
}

// The programs and the gui entries are symbolic links into the build, while multiOrvilo.sh is a
// real copy. The gui entry named by missing is left out; an empty name matches no entry, so
// everything is linked. Both paths are built from root_, so root_ has to be initialised first.
Installation::Installation(const std::string& missing, const std::string& folder)
    : root_("orvilo-e2e"), install_(root_ / folder), home_(root_ / "home") {
    fs::create_directories(install_ + "/gui");
    fs::create_directories(home_ + "/orvilo/DSP");
    const fs::path from = buildInstall();
    for (const char* program : {"orvilo", "quenlay"})
        fs::create_symlink(from / program, fs::path(install_) / program);
    fs::copy_file(from / "multiOrvilo.sh", fs::path(install_) / "multiOrvilo.sh");
    for (const auto& entry : fs::directory_iterator(from / "gui"))
        if (entry.path().filename() != missing)
            fs::create_symlink(entry.path(), fs::path(install_) / "gui" / entry.path().filename());
}

// The stream is a temporary, closed at the end of the statement, so a program started next reads
// the whole content. Earlier content is replaced.
void Installation::writePreferences(const std::string& content) const {
    std::ofstream(install_ + "/preferences.spc") << content;
}

// Call it once per installation: create_symlink and copy_file throw when the target already
// exists.
void Installation::addDawTools() const {
    const fs::path from = buildInstall();
    for (const char* program : {"orvilo-replace-dir", "orvilo-session"})
        fs::create_symlink(from / program, fs::path(install_) / program);
    for (const char* file : {"buildPlugin.sh", "plugin_mix.h", "session.lua", "renderer.lua", "daw_hand.lua"})
        fs::copy_file(from / file, fs::path(install_) / file);
}

// If a pipe can't be made, the constructor returns before the fork and no program runs. Failures
// in the child show up as exit codes from waitExit: 126 when the working directory can't be
// entered, 127 when the program can't be executed.
Program::Program(const std::string& path, const std::vector<std::string>& args,
                 const std::string& workdir, const std::vector<std::string>& env) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        // The duplicates at 1 and 2 are all the program needs; the originals would otherwise stay
        // open across the exec.
        for (int fd : {out[0], out[1], err[0], err[1]})
            ::close(fd);
        if (!workdir.empty() && chdir(workdir.c_str()) != 0) _exit(126);
        // putenv keeps the pointer and makes no copy. That holds here because env outlives the
        // call to execv. Each entry has the form NAME=value.
        for (const std::string& e : env)
            putenv(const_cast<char*>(e.c_str()));
        // The path doubles as argv[0], and execv needs the null pointer at the end of the list.
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails. _exit, unlike exit, doesn't run the exit handlers or
        // flush the stdio buffers inherited from the test program.
        _exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
    // Non-blocking, so that pump can read until nothing is left and get an error back instead of
    // hanging.
    fcntl(outFd_, F_SETFL, O_NONBLOCK);
    fcntl(errFd_, F_SETFL, O_NONBLOCK);
}

// A stored status means the child has been reaped and its pid may belong to another process, so
// only an unreaped child is killed. SIGKILL can't be caught, which lets the waitpid block without
// a limit.
Program::~Program() {
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (outFd_ >= 0) ::close(outFd_);
    if (errFd_ >= 0) ::close(errFd_);
}

// Waits until either pipe has something, at most for the given time, then drains both. A pipe
// whose writers are gone makes poll return at once, so the wait is an upper bound and not a pause.
void Program::pump(std::chrono::milliseconds wait) {
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    poll(fds, 2, static_cast<int>(wait.count()));
    char buf[4096];
    ssize_t n;
    while (outFd_ >= 0 && (n = read(outFd_, buf, sizeof buf)) > 0) {
        outPartial_.append(buf, static_cast<size_t>(n));
        size_t nl;
        // Cuts complete lines off the front. Reading "ab\ncd" stores "ab" and keeps "cd" until a
        // later read brings its newline; a last line without a newline never reaches outLines_.
        while ((nl = outPartial_.find('\n')) != std::string::npos) {
            outLines_.push_back(outPartial_.substr(0, nl));
            outPartial_.erase(0, nl + 1);
        }
    }
    while (errFd_ >= 0 && (n = read(errFd_, buf, sizeof buf)) > 0)
        errText_.append(buf, static_cast<size_t>(n));
}

// Matches a whole line exactly. The search starts at the first line the program ever printed, so a
// line that came before the call counts too. Even a zero timeout pumps and looks once.
bool Program::waitLine(const std::string& line, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    size_t seen = 0;
    do {
        pump(20ms);
        // seen lives outside the outer loop, so each pass checks only the lines that are new since
        // the last one.
        for (; seen < outLines_.size(); ++seen)
            if (outLines_[seen] == line) return true;
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

// Gives the exit code, or nothing if the program still runs at the timeout. The status is kept, so
// later calls return it again without another waitpid, which would fail on a reaped child.
std::optional<int> Program::waitExit(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!status_ && pid_ > 0) {
        int st = 0;
        if (waitpid(pid_, &st, WNOHANG) == pid_) {
            // A death by signal is reported as the shell does it: SIGKILL, number 9, gives 137.
            status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            break;
        }
        if (std::chrono::steady_clock::now() >= end) break;
        // Pumping while waiting matters: a program that fills a pipe nobody reads would block in
        // its write and never exit.
        pump(20ms);
    }
    // Collects what the program wrote just before it ended.
    pump(0ms);
    return status_;
}

// The reference is to the live list, which any later pump may extend, so don't hold iterators into
// it across other calls.
const std::vector<std::string>& Program::out() {
    pump(0ms);
    return outLines_;
}

const std::string& Program::err() {
    pump(0ms);
    return errText_;
}

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

namespace {
// A window may vanish between listing it and asking about it (a dialog that
// closes); Xlib's default handler would end the test program.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}
} // namespace

// Only the exact value "openbox" counts; unset or anything else means the tests run without a
// manager.
bool underWindowManager() {
    const char* wm = std::getenv("ORVILO_WM");
    return wm && std::string(wm) == "openbox";
}

namespace {

bool windowManagerRuns(Display* dpy) {
    // A manager that follows the EWMH convention announces itself with this property on the root
    // window. Asking with only_if_exists set to True creates no atom, and None then proves that no
    // client has ever named it.
    const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, XA_WINDOW, &type,
                           &format, &items, &after, &data) == Success &&
        data && items == 1;
    if (data) XFree(data);
    return found;
}

// Every mapped window with a title, looking inside untitled ones (frames).
void collectTitled(Display* dpy, Window w, std::vector<std::pair<Window, std::string>>& found) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attr;
        // IsViewable requires the ancestors to be mapped as well. An attribute query that fails,
        // for a window just gone, is skipped in the same way.
        if (!XGetWindowAttributes(dpy, children[i], &attr) || attr.map_state != IsViewable)
            continue;
        char* name = nullptr;
        if (XFetchName(dpy, children[i], &name) && name) {
            // A titled window ends the descent, so its own children are not listed. XQueryTree
            // returns siblings from bottom to top, and the result keeps that order.
            found.emplace_back(children[i], name);
            XFree(name);
        } else {
            collectTitled(dpy, children[i], found);
        }
    }
    if (children) XFree(children);
}

// Mapped windows with the title, inside a window manager's frames too.
void collect(Display* dpy, Window w, const std::string& title, std::vector<Window>& found) {
    std::vector<std::pair<Window, std::string>> titled;
    collectTitled(dpy, w, titled);
    for (const auto& [window, name] : titled)
        if (name == title) found.push_back(window);
}

} // namespace

Desktop::Desktop() {
    // The handler is set for the whole process, not for this connection, and stays after the
    // object is gone.
    XSetErrorHandler(ignoreXError);
    // A busy server may turn a connection away for a moment.
    for (int i = 0; i < 40 && !dpy_; ++i) {
        dpy_ = XOpenDisplay(nullptr);
        if (!dpy_) std::this_thread::sleep_for(50ms);
    }
    // A manager that already runs is used as it is, and wm_ is then not set to a child, so the
    // destructor leaves it running.
    if (!dpy_ || !underWindowManager() || windowManagerRuns(dpy_)) return;
    wm_ = fork();
    if (wm_ == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Waits up to 200 times 25 ms, 5 s, for the manager to announce itself, so that windows opened
    // later come under its control. If it never does, ok() returns false.
    for (int i = 0; i < 200 && !windowManagerRuns(dpy_); ++i)
        std::this_thread::sleep_for(25ms);
}

// Stops only a manager this object started, and reaps it before closing the connection.
Desktop::~Desktop() {
    if (wm_ > 0) {
        kill(wm_, SIGTERM);
        waitpid(wm_, nullptr, 0);
    }
    if (dpy_) XCloseDisplay(dpy_);
}

// Check this before using the rest: the other methods hand dpy_ to Xlib without testing it.
bool Desktop::ok() const {
    return dpy_ != nullptr && (!underWindowManager() || windowManagerRuns(dpy_));
}

std::vector<Window> Desktop::windows(const std::string& title) {
    std::vector<Window> found;
    collect(dpy_, DefaultRootWindow(dpy_), title, found);
    return found;
}

// A pid of 0 keeps every window. With any other pid, windows that don't state their process are
// dropped too, because windowPid gives 0 for them; findWindow accepts those.
std::vector<std::pair<Window, std::string>> Desktop::titledWindows(pid_t pid) {
    std::vector<std::pair<Window, std::string>> found;
    collectTitled(dpy_, DefaultRootWindow(dpy_), found);
    found.erase(
        std::remove_if(found.begin(), found.end(),
                       [&](const auto& w) { return pid != 0 && windowPid(w.first) != pid; }),
        found.end());
    return found;
}

// Reads the process id the program itself put on the window; 0 means that it is not known.
pid_t Desktop::windowPid(Window w) {
    const Atom pidAtom = XInternAtom(dpy_, "_NET_WM_PID", True);
    if (pidAtom == None) return 0;
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    // Xlib hands out 32-bit property items as longs, even where a long has 64 bits, hence the cast
    // to unsigned long further down.
    if (XGetWindowProperty(dpy_, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success &&
        data && items == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// Looks every 50 ms and at least once, even with a zero timeout. A window with the right title but
// no stated process is accepted for any pid.
std::optional<Window> Desktop::findWindow(const std::string& title, pid_t pid,
                                          std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    do {
        for (Window w : windows(title)) {
            const pid_t owner = windowPid(w);
            if (pid == 0 || owner == 0 || owner == pid) return w;
        }
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

void Desktop::settle(Window w) {
    // A program that places its new window does so once its graphics are set
    // up: a few hundred milliseconds after the window appears, seconds on a
    // loaded machine under the sanitizers.
    constexpr auto quiet = 1s;
    // Any change of place or size restarts the quiet second: a last move seen at 0.4 s lets the
    // call return at about 1.4 s. A window that keeps changing costs the full 10 s, after which
    // the call returns without any sign of it.
    auto place = std::make_pair(position(w), size(w));
    auto since = std::chrono::steady_clock::now();
    for (const auto end = since + 10s; std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(50ms);
        const auto now = std::make_pair(position(w), size(w));
        if (now != place) {
            place = now;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since >= quiet) {
            return;
        }
    }
}

// Takes the window away without asking its program, unlike close(), which sends a request the
// program can handle.
void Desktop::destroy(Window w) {
    XDestroyWindow(dpy_, w);
    XSync(dpy_, False);
}

void Desktop::move(Window w, int x, int y) {
    XMoveWindow(dpy_, w, x, y);
    XSync(dpy_, False);
    std::this_thread::sleep_for(100ms); // let the program repaint what was uncovered
}

std::pair<int, int> Desktop::size(Window w) {
    XWindowAttributes attr{}; // all zero for a window that has gone
    XGetWindowAttributes(dpy_, w, &attr);
    return {attr.width, attr.height};
}

// Translating the window's own origin gives root coordinates even inside a manager's frame, where
// the window's attributes would give its place relative to the frame.
std::pair<int, int> Desktop::position(Window w) {
    int rx = 0, ry = 0;
    Window child;
    XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, &rx, &ry, &child);
    return {rx, ry};
}

std::pair<int, int> Desktop::screenSize() {
    return {DisplayWidth(dpy_, DefaultScreen(dpy_)), DisplayHeight(dpy_, DefaultScreen(dpy_))};
}

// Moves the pointer to a point given in w's coordinates. True means that some mapped child of the
// root lies under the pointer, not that it is w; a window that has gone gives false.
bool Desktop::pointer(Window w, int x, int y) {
    int rx = 0, ry = 0;
    Window child;
    const Window root = DefaultRootWindow(dpy_);
    if (!XTranslateCoordinates(dpy_, w, root, x, y, &rx, &ry, &child)) return false;
    XTestFakeMotionEvent(dpy_, -1, rx, ry, CurrentTime);
    XSync(dpy_, False);
    Window rootSeen = 0, under = 0;
    int px = 0, py = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    return XQueryPointer(dpy_, root, &rootSeen, &under, &px, &py, &wx, &wy, &mask) && under != None;
}

void Desktop::settlePointer() {
    if (!underWindowManager()) return;
    // The manager holds a press (a synchronous grab) until it has focused and
    // raised the window, then hands it on; the program's own grab lasts until
    // the release. A grab of ours succeeds only once both are over.
    const Window root = DefaultRootWindow(dpy_);
    for (int i = 0; i < 400; ++i) {
        // The grab is dropped at once, since it serves only as a probe. 400 tries 5 ms apart give
        // up after about 2 s, without an error.
        if (XGrabPointer(dpy_, root, False, 0, GrabModeAsync, GrabModeAsync, None, None,
                         CurrentTime) == GrabSuccess) {
            XUngrabPointer(dpy_, CurrentTime);
            XSync(dpy_, False);
            return;
        }
        std::this_thread::sleep_for(5ms);
    }
}

// Press and release follow each other without a pause; press() waits between the move and the
// press for programs that need it.
void Desktop::click(Window w, int x, int y, int button) {
    pointer(w, x, y);
    XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), False, CurrentTime);
    XSync(dpy_, False);
    settlePointer();
}

void Desktop::key(Window w, const std::string& keysym) {
    // XTest keys go to whichever window has the focus, not to a window named in the event, so the
    // focus must be set first.
    XSetInputFocus(dpy_, w, RevertToPointerRoot, CurrentTime);
    const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(keysym.c_str()));
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    XSync(dpy_, False);
}

void Desktop::keyWith(Window w, const std::string& modifier, const std::string& keysym) {
    XSetInputFocus(dpy_, w, RevertToPointerRoot, CurrentTime);
    const KeyCode held = XKeysymToKeycode(dpy_, XStringToKeysym(modifier.c_str()));
    const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(keysym.c_str()));
    XTestFakeKeyEvent(dpy_, held, True, CurrentTime);
    // The sync and the pause let the program see the modifier down before the key arrives; the
    // same again below keeps it down until the key has been handled.
    XSync(dpy_, False);
    std::this_thread::sleep_for(20ms);
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    XSync(dpy_, False);
    std::this_thread::sleep_for(20ms);
    XTestFakeKeyEvent(dpy_, held, False, CurrentTime);
    XSync(dpy_, False);
}

void Desktop::type(Window w, const std::string& text) {
    XSetInputFocus(dpy_, w, RevertToPointerRoot, CurrentTime);
    for (char c : text) {
        const std::string name(1, c);
        // Letters and digits are their own keysym names, but '.', '-' and the space are not: they
        // are called period, minus and space, so XStringToKeysym finds nothing for them and the
        // lines below set them. No modifier is pressed here; typeFast is the one that adds Shift
        // and Control.
        KeySym sym = c == '\b'   ? XK_BackSpace
                     : c == '\r' ? XK_Return
                                 : XStringToKeysym(name.c_str());
        if (c == '.') sym = XK_period;
        if (c == '-') sym = XK_minus;
        if (c == ' ') sym = XK_space;
        const KeyCode code = XKeysymToKeycode(dpy_, sym);
        XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
        XSync(dpy_, False);
        std::this_thread::sleep_for(20ms);
    }
}

// Sends what a manager sends when the user clicks the close button: the program gets a request and
// decides itself whether the window goes. With no event mask the message reaches the client that
// created the window.
void Desktop::close(Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy_, w, False, NoEventMask, &e);
    XSync(dpy_, False);
}

Rgb Desktop::pixel(Window w, int x, int y) {
    XImage* img = XGetImage(dpy_, w, x, y, 1, 1, AllPlanes, ZPixmap);
    // No real colour has negative parts, so a failed read never equals an expected colour and
    // waitPixel goes on trying.
    if (!img) return {-1, -1, -1};
    const unsigned long p = XGetPixel(img, 0, 0);
    // The shifts fit a visual with 8 bits per channel and red on top: 0x336699 becomes (51, 102,
    // 153).
    const Rgb c{static_cast<int>((p & img->red_mask) >> 16),
                static_cast<int>((p & img->green_mask) >> 8), static_cast<int>(p & img->blue_mask)};
    XDestroyImage(img);
    return c;
}

// Leaves the button down until release(). There is no settlePointer here because the program's own
// grab lasts as long as the button is held.
void Desktop::press(Window w, int x, int y, int button) {
    pointer(w, x, y);
    // Programs that read the button's state while handling the move must see
    // it up, as after a hand's move.
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), True, CurrentTime);
    XSync(dpy_, False);
}

void Desktop::release(int button) {
    XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), False, CurrentTime);
    XSync(dpy_, False);
    settlePointer();
}

void Desktop::focus(Window w) {
    XSetInputFocus(dpy_, w, RevertToPointerRoot, CurrentTime);
    XSync(dpy_, False);
}

namespace {

// The child of the root that holds w: the window manager's frame, or w.
Window topLevel(Display* dpy, Window w) {
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return w;
        if (children) XFree(children);
        // The parent is 0 only when w is the root itself. With no manager the first pass already
        // ends here and returns w.
        if (parent == root || parent == 0) return w;
        w = parent;
    }
}

// The last mapped child of the root: the one drawn over every other.
Window topmost(Display* dpy) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window top = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) return 0;
    // The tree is listed from bottom to top, so the last match wins. Override-redirect windows
    // such as menus and tooltips are passed over, since a manager doesn't stack them.
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attr;
        if (XGetWindowAttributes(dpy, children[i], &attr) && attr.map_state == IsViewable &&
            !attr.override_redirect)
            top = children[i];
    }
    if (children) XFree(children);
    return top;
}

} // namespace

// X leaves the border out of a window's width and height, so it is added on both sides: 300 wide
// with a border of 1 gives 302. The frame is a child of the root, so x and y are screen
// coordinates.
std::array<int, 4> Desktop::outerRect(Window w) {
    const Window frame = topLevel(dpy_, w);
    XWindowAttributes attr{};
    XGetWindowAttributes(dpy_, frame, &attr);
    return {attr.x, attr.y, attr.width + 2 * attr.border_width,
            attr.height + 2 * attr.border_width};
}

// Tells whether another window covers the point, given in w's coordinates. It tests only for
// covering, so the caller must pick a point inside a mapped w.
bool Desktop::visibleAt(Window w, int x, int y) {
    int rx = 0, ry = 0;
    Window child;
    const Window rootWindow = DefaultRootWindow(dpy_);
    XTranslateCoordinates(dpy_, w, rootWindow, x, y, &rx, &ry, &child);
    const Window frame = topLevel(dpy_, w);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy_, rootWindow, &root, &parent, &children, &count)) return false;
    bool above = false, covered = false;
    for (unsigned i = 0; i < count && !covered; ++i) {
        // Siblings listed before the frame lie below it and can't cover it; only those after it
        // are tested. Override-redirect windows count here, unlike in topmost().
        if (children[i] == frame) {
            above = true;
            continue;
        }
        XWindowAttributes attr;
        if (!above || !XGetWindowAttributes(dpy_, children[i], &attr) ||
            attr.map_state != IsViewable)
            continue;
        const int width = attr.width + 2 * attr.border_width;
        const int height = attr.height + 2 * attr.border_width;
        // The far edges are exclusive: a window at x 50 with an outer width of 100 covers 50 to
        // 149.
        covered = rx >= attr.x && rx < attr.x + width && ry >= attr.y && ry < attr.y + height;
    }
    if (children) XFree(children);
    return above && !covered;
}

void Desktop::raise(Window w) {
    const Window frame = topLevel(dpy_, w);
    // Compares frames, because topmost() returns children of the root and w may sit inside one.
    if (topmost(dpy_) == frame) return;
    if (underWindowManager()) {
        // As a pager asks it: the manager raises and focuses the window.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(dpy_, "_NET_ACTIVE_WINDOW", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2; // source: a pager
        e.xclient.data.l[1] = CurrentTime;
        // Managers listen on the root window for these two masks, so the request goes there and
        // not to w.
        XSendEvent(dpy_, DefaultRootWindow(dpy_), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &e);
    } else {
        XRaiseWindow(dpy_, w);
    }
    XSync(dpy_, False);
    // A manager restacks in its own time, so this waits up to 2 s for the frame to come out on
    // top.
    for (int i = 0; i < 200 && topmost(dpy_) != frame; ++i)
        std::this_thread::sleep_for(10ms);
}

void Desktop::resize(Window w, int width, int height) {
    XResizeWindow(dpy_, w, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(dpy_, False);
}

// Half a click at the pointer's present place: it neither moves the pointer nor waits for grabs to
// end.
void Desktop::buttonEvent(int button, bool down) {
    XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), down ? True : False, CurrentTime);
    XSync(dpy_, False);
}

// Goes to whatever window has the focus. A name without a key on the present layout does nothing.
void Desktop::keyEvent(const std::string& keysym, bool down) {
    const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(keysym.c_str()));
    if (code == 0) return;
    XTestFakeKeyEvent(dpy_, code, down ? True : False, CurrentTime);
    XSync(dpy_, False);
}

// Sends all the text without pauses and syncs once at the end, so the program gets it as a burst,
// where type() spaces the keys by 20 ms.
void Desktop::typeFast(Window w, const std::string& text) {
    XSetInputFocus(dpy_, w, RevertToPointerRoot, CurrentTime);
    const KeyCode shift = XKeysymToKeycode(dpy_, XK_Shift_L);
    const KeyCode control = XKeysymToKeycode(dpy_, XK_Control_L);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        KeySym sym = c; // printable ASCII keysyms are the characters' codes
        KeyCode modifier = 0;
        switch (c) {
        case '\b': sym = XK_BackSpace; break;
        case '\t': sym = XK_Tab; break;
        case '\r': sym = XK_Return; break;
        case 27: sym = XK_Escape; break;
        case 127: sym = XK_Delete; break;
        default:
            if (c < 32) {
                // Control characters 1 to 26 become Control with a letter: 3 gives XK_a + 2, so
                // Control+C. Backspace, Tab and Return have their own cases above and never get
                // here.
                sym = XK_a + (c - 1);
                modifier = control;
            }
        }
        const KeyCode code = XKeysymToKeycode(dpy_, sym);
        if (code == 0) continue;
        // Column 0 is what the key gives unshifted. 'A' shares its key with 'a', so the two differ
        // and Shift is added. A Control combination already has its modifier and skips the test.
        if (!modifier && XkbKeycodeToKeysym(dpy_, code, 0, 0) != sym) modifier = shift;
        if (modifier) XTestFakeKeyEvent(dpy_, modifier, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
        if (modifier) XTestFakeKeyEvent(dpy_, modifier, False, CurrentTime);
    }
    XSync(dpy_, False);
}

// Reads the area in one request, so all pixels come from the same moment. They are stored row by
// row: with a width of 10, the pixel at (3, 2) has index 2 * 10 + 3 = 23. A failed read gives an
// empty list.
std::vector<Rgb> Desktop::pixels(Window w, int x, int y, int width, int height) {
    std::vector<Rgb> out;
    XImage* img = XGetImage(dpy_, w, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!img) return out;
    out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const unsigned long p = XGetPixel(img, i, j);
            out.push_back({static_cast<int>((p & img->red_mask) >> 16),
                           static_cast<int>((p & img->green_mask) >> 8),
                           static_cast<int>(p & img->blue_mask)});
        }
    XDestroyImage(img);
    return out;
}

// Returns the last colour read whether or not it matched, so the caller compares it and can print
// what was there instead.
Rgb Desktop::waitPixel(Window w, int x, int y, Rgb want, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    Rgb got = pixel(w, x, y);
    while (!(got == want) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(50ms);
        got = pixel(w, x, y);
    }
    return got;
}

namespace {

// A window's title, or that of the first titled window inside it (a frame).
std::string titleOf(Display* dpy, Window w) {
    char* name = nullptr;
    // Unlike collectTitled, this doesn't ask whether the windows are mapped.
    if (XFetchName(dpy, w, &name) && name) {
        std::string title(name);
        XFree(name);
        return title;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return "";
    std::string title;
    for (unsigned i = 0; i < count && title.empty(); ++i)
        title = titleOf(dpy, children[i]);
    if (children) XFree(children);
    return title;
}

} // namespace

// Has its own connection, so its events don't mix with Desktop's. Only windows created after this
// point are followed, so construct it before starting the program under test.
MapWatch::MapWatch() {
    XSetErrorHandler(ignoreXError);
    dpy_ = XOpenDisplay(nullptr);
    if (!dpy_) return;
    XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
    // Makes sure the server has taken the selection before the constructor returns; otherwise a
    // window created right afterwards could be missed.
    XSync(dpy_, False);
}

MapWatch::~MapWatch() {
    if (dpy_) XCloseDisplay(dpy_);
}

// Replays the queued events in order. seen_ holds the top-level windows that exist now, shown_ has
// an entry for each mapping and never shrinks, and record links the two by index, with -1 for a
// window that isn't shown.
void MapWatch::read() {
    if (!dpy_) return;
    // The round trip brings in every event the server has already sent, so XPending sees them all.
    XSync(dpy_, False);
    const Window root = DefaultRootWindow(dpy_);
    const auto find = [this](Window w) {
        return std::find_if(seen_.begin(), seen_.end(),
                            [w](const Seen& s) { return s.window == w; });
    };
    while (XPending(dpy_) > 0) {
        XEvent e;
        XNextEvent(dpy_, &e);
        switch (e.type) {
        case CreateNotify:
            if (e.xcreatewindow.parent != root) break;
            seen_.push_back({e.xcreatewindow.window,
                             {e.xcreatewindow.x, e.xcreatewindow.y, e.xcreatewindow.width,
                              e.xcreatewindow.height},
                             -1});
            break;
        case ConfigureNotify: {
            const auto s = find(e.xconfigure.window);
            if (s == seen_.end()) break;
            // Only a change of position counts as a move; a resize just updates the rectangle. A
            // window mapped at (0, 0) and then moved to (40, 30) keeps (0, 0) in its record and
            // gets (40, 30) in movesAfter.
            const bool moved = s->rect[0] != e.xconfigure.x || s->rect[1] != e.xconfigure.y;
            s->rect = {e.xconfigure.x, e.xconfigure.y, e.xconfigure.width, e.xconfigure.height};
            if (moved && s->record >= 0)
                shown_[static_cast<size_t>(s->record)].movesAfter.push_back(
                    {e.xconfigure.x, e.xconfigure.y});
            break;
        }
        case MapNotify: {
            const auto s = find(e.xmap.window);
            if (s == seen_.end()) break;
            // Each mapping opens a new record, so a window hidden and shown again appears twice.
            // shownWindow_ grows in step with shown_, since the title lookup below pairs them by
            // index.
            s->record = static_cast<int>(shown_.size());
            shown_.push_back({"", s->rect, {}});
            shownWindow_.push_back(s->window);
            break;
        }
        case UnmapNotify: {
            const auto s = find(e.xunmap.window);
            // While a window is hidden its moves change only its rectangle, and the next mapping
            // starts from there.
            if (s != seen_.end()) s->record = -1;
            break;
        }
        case ReparentNotify: {
            // Taken into a manager's frame: no longer a top-level window.
            const auto s = find(e.xreparent.window);
            if (s != seen_.end() && e.xreparent.parent != root) seen_.erase(s);
            break;
        }
        case DestroyNotify: {
            const auto s = find(e.xdestroywindow.window);
            // Only the tracking ends; the records of a closed window remain in shown_.
            if (s != seen_.end()) seen_.erase(s);
            break;
        }
        default: break;
        }
    }
    // A program may set its title after mapping the window, so records without one are tried again
    // on every read. A window that goes before its title is read stays untitled, and shown()
    // leaves it out.
    for (size_t i = 0; i < shown_.size(); ++i)
        if (shown_[i].title.empty()) shown_[i].title = titleOf(dpy_, shownWindow_[i]);
}

std::vector<MapWatch::Shown> MapWatch::shown() {
    read();
    std::vector<Shown> titled;
    for (const Shown& s : shown_)
        if (!s.title.empty()) titled.push_back(s);
    return titled;
}

#include "common/window_open.h"

#include "common/window_place.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <string>

namespace {

// An X window made here, while SFML uses it.
struct Placed {
    const sf::Window* window = nullptr; // the programs' windows are global: they outlive it
    ::Window id = 0;
    Colormap colours = 0;
    bool destroyed = false; // by another client
    bool told = false;      // noticeDestroyed said so
    bool exposed = false;   // uncovered since takeExposed last said so
};

// More than both programs ever have open at once. Trivially destructible, so
// the error handler may still read it while the global windows are destroyed
// at exit.
constexpr std::size_t maxPlaced = 32;
std::array<Placed, maxPlaced> placed;

// X windows already let go of: requests the library still had queued for one
// may reach the server after it is gone.
constexpr std::size_t goneKept = 64;
std::array<::Window, goneKept> gone{};
std::size_t goneNext = 0;

bool isGone(::Window id) {
    return std::find(gone.begin(), gone.end(), id) != gone.end();
}

XErrorHandler fatalHandler = nullptr;

// A window destroyed by another client leaves SFML and the GL driver requests
// on it (cursor, context, swap) that fail: harmless, not the end of the
// program as the default handler would make them.
int tolerateGone(Display* dpy, XErrorEvent* error) {
    const bool aboutAWindow = error->error_code == BadWindow || error->error_code == BadDrawable ||
                              error->error_code >= FirstExtensionError; // GLX's own
    if (aboutAWindow && error->resourceid != 0) {
        for (Placed& p : placed)
            if (p.id == error->resourceid) {
                p.destroyed = true;
                return 0;
            }
        if (isGone(error->resourceid)) return 0;
    }
    return fatalHandler ? fatalHandler(dpy, error) : 0;
}

// The windows' own connection: an X window goes with the connection that made
// it, so this one stays open for the whole run (SFML's global windows close
// only at exit, after every static object here).
Display* connection() {
    static Display* const dpy = [] {
        Display* d = XOpenDisplay(nullptr);
        if (d) fatalHandler = XSetErrorHandler(tolerateGone);
        return d;
    }();
    return dpy;
}

// The entry of that X window; id 0: a free one.
Placed* entryOf(::Window id) {
    for (Placed& p : placed)
        if (p.id == id) return &p;
    return nullptr;
}

void release(Display* dpy, Placed& p) {
    if (!p.destroyed) XDestroyWindow(dpy, p.id);
    XFreeColormap(dpy, p.colours);
    XFlush(dpy);
    gone[goneNext] = p.id;
    goneNext = (goneNext + 1) % goneKept;
    p = Placed{};
}

void readNotices(Display* dpy) {
    while (XPending(dpy) > 0) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == DestroyNotify) {
            if (Placed* p = entryOf(event.xdestroywindow.window)) p->destroyed = true;
        } else if (event.type == Expose) {
            if (Placed* p = entryOf(event.xexpose.window)) p->exposed = true;
        } else if (event.type == ClientMessage && entryOf(event.xclient.window)) {
            // A manager's messages (close, ping) go to the window's maker:
            // passed on to the library's connection, which selects focus
            // changes on the window where this one does not.
            XSendEvent(dpy, event.xclient.window, False, FocusChangeMask, &event);
            XFlush(dpy);
        }
    }
    // Closed without closePlaced (the library's own close()): the X window goes too.
    for (Placed& p : placed)
        if (p.id != 0 && !p.window->isOpen()) release(dpy, p);
}

bool hasExtension(Display* dpy, const char* name) {
    const char* list = glXQueryExtensionsString(dpy, DefaultScreen(dpy));
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

int config(Display* dpy, XVisualInfo& visual, int attribute) {
    int value = 0;
    glXGetConfig(dpy, &visual, attribute, &value);
    return value;
}

// The visual SFML would choose for these settings, scored as it scores them:
// its GL context then gets the same buffers (depth, stencil, multisampling).
XVisualInfo bestVisual(Display* dpy, unsigned bitsPerPixel, const sf::ContextSettings& settings) {
    constexpr int worse = 100000; // a missing feature outweighs any surplus
    constexpr int notSrgb = 10000000;
    const bool multisample = hasExtension(dpy, "GLX_ARB_multisample");
    const bool srgb = hasExtension(dpy, "GLX_EXT_framebuffer_sRGB") ||
                      hasExtension(dpy, "GLX_ARB_framebuffer_sRGB");
    const auto diff = [](int wanted, int got) {
        const int d = wanted - got;
        return std::abs(d > 0 ? d * worse : d);
    };
    int count = 0;
    XVisualInfo* visuals = XGetVisualInfo(dpy, 0, nullptr, &count);
    XVisualInfo best{};
    int bestScore = 0x7FFFFFFF;
    for (int i = 0; i < count; ++i) {
        XVisualInfo& v = visuals[i];
        if (!config(dpy, v, GLX_DOUBLEBUFFER)) continue;
        const int colour = config(dpy, v, GLX_RED_SIZE) + config(dpy, v, GLX_GREEN_SIZE) +
                           config(dpy, v, GLX_BLUE_SIZE) + config(dpy, v, GLX_ALPHA_SIZE);
        const int samples = multisample && config(dpy, v, GLX_SAMPLE_BUFFERS_ARB)
                                ? config(dpy, v, GLX_SAMPLES_ARB)
                                : 0;
        const bool srgbCapable = srgb && config(dpy, v, GLX_FRAMEBUFFER_SRGB_CAPABLE_ARB) == True;
        int score = diff(static_cast<int>(bitsPerPixel), colour) +
                    diff(static_cast<int>(settings.depthBits), config(dpy, v, GLX_DEPTH_SIZE)) +
                    diff(static_cast<int>(settings.stencilBits), config(dpy, v, GLX_STENCIL_SIZE)) +
                    diff(static_cast<int>(settings.antialiasingLevel), samples);
        if (settings.sRgbCapable && !srgbCapable) score += notSrgb;
        if (score < bestScore) {
            bestScore = score;
            best = v;
        }
    }
    if (visuals) XFree(visuals);
    return best;
}

// What the manager draws and lets the user do, from the SFML style.
void setDecorations(Display* dpy, ::Window id, sf::Uint32 style) {
    constexpr unsigned long functionsGiven = 1 << 0, decorationsGiven = 1 << 1;
    constexpr unsigned long border = 1 << 1, resizeHandle = 1 << 2, titleBar = 1 << 3,
                            menu = 1 << 4, minimise = 1 << 5, maximise = 1 << 6;
    constexpr unsigned long canResize = 1 << 1, canMove = 1 << 2, canMinimise = 1 << 3,
                            canMaximise = 1 << 4, canClose = 1 << 5;
    // The property's layout: flags, functions, decorations, input mode, status.
    std::array<unsigned long, 5> hints{functionsGiven | decorationsGiven, 0, 0, 0, 0};
    if (style & sf::Style::Titlebar) {
        hints[2] |= border | titleBar | minimise | menu;
        hints[1] |= canMove | canMinimise;
    }
    if (style & sf::Style::Resize) {
        hints[2] |= maximise | resizeHandle;
        hints[1] |= canMaximise | canResize;
    }
    if (style & sf::Style::Close) hints[1] |= canClose;
    const Atom motif = XInternAtom(dpy, "_MOTIF_WM_HINTS", False);
    XChangeProperty(dpy, id, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints.data()), hints.size());
}

void setNames(Display* dpy, ::Window id, const sf::String& title, XSizeHints& size) {
    const auto utf8 = title.toUtf8();
    const std::string text(utf8.begin(), utf8.end());
    const Atom utf8String = XInternAtom(dpy, "UTF8_STRING", False);
    for (const char* property : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"})
        XChangeProperty(dpy, id, XInternAtom(dpy, property, False), utf8String, 8, PropModeReplace,
                        utf8.data(), static_cast<int>(utf8.size()));

    XWMHints state{};
    state.flags = StateHint;
    state.initial_state = NormalState;
    // The instance is the program, the class the window's first title.
    std::error_code ec;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
    std::string windowClass = title.toAnsiString();
    XClassHint names{program.data(), windowClass.data()};
    Xutf8SetWMProperties(dpy, id, text.c_str(), text.c_str(), nullptr, 0, &size, &state, &names);
}

// Until the window shows (a manager maps it when it has placed it), for a
// while at most.
bool waitMapped(Display* dpy, ::Window id) {
    constexpr auto patience = std::chrono::seconds(2);
    const auto end = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < end) {
        XEvent event;
        if (XCheckTypedWindowEvent(dpy, id, MapNotify, &event)) return true;
        pollfd ready{ConnectionNumber(dpy), POLLIN, 0};
        constexpr int slice = 10; // ms
        poll(&ready, 1, slice);
    }
    return false;
}

bool underManager(Display* dpy) {
    return XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", True) != 0;
}

// The library gives the focus to its new window only when it is already
// mapped, which under a manager it is not yet: ask the manager, as it would.
void activate(Display* dpy, ::Window id) {
    ::Window focused = 0;
    int revert = 0;
    XGetInputFocus(dpy, &focused, &revert);
    if (focused == id || !underManager(dpy)) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.format = 32;
    event.xclient.message_type = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    event.xclient.data.l[0] = 1; // an application's request
    XSendEvent(dpy, DefaultRootWindow(dpy), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &event);
    XFlush(dpy);
}

// The library learns its window's size, and the program lays its views out,
// from a ConfigureNotify, which a window made at its place gets only from a
// manager: one as a manager sends it.
void tellSize(Display* dpy, ::Window id, sf::Vector2i at, sf::Vector2u size) {
    XEvent event{};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.event = id;
    event.xconfigure.window = id;
    event.xconfigure.x = at.x;
    event.xconfigure.y = at.y;
    event.xconfigure.width = static_cast<int>(size.x);
    event.xconfigure.height = static_cast<int>(size.y);
    XSendEvent(dpy, id, False, StructureNotifyMask, &event);
    XFlush(dpy);
}

sf::Vector2u screenOf(Display* dpy) {
    const int screen = DefaultScreen(dpy);
    return {static_cast<unsigned>(DisplayWidth(dpy, screen)),
            static_cast<unsigned>(DisplayHeight(dpy, screen))};
}

} // namespace

bool connectDisplay() {
    return connection() != nullptr;
}

sf::Vector2i screenCentre(sf::Vector2u size) {
    Display* dpy = connection();
    if (!dpy) return {0, 0};
    const sf::Vector2u screen = screenOf(dpy);
    return {(static_cast<int>(screen.x) - static_cast<int>(size.x)) / 2,
            (static_cast<int>(screen.y) - static_cast<int>(size.y)) / 2};
}

void openPlaced(sf::RenderWindow& window, sf::Vector2u size, const sf::String& title,
                sf::Uint32 style, sf::Vector2i wanted, const sf::ContextSettings& settings) {
    constexpr unsigned bitsPerPixel = 32;
    closePlaced(window);
    Display* dpy = connection();
    Placed* slot = entryOf(0);
    if (!dpy || !slot) {
        window.create(sf::VideoMode(size.x, size.y, bitsPerPixel), title, style, settings);
        return;
    }
    const sf::Vector2i at = onScreen(wanted, size, screenOf(dpy));
    XVisualInfo visual = bestVisual(dpy, bitsPerPixel, settings);
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(dpy, DefaultRootWindow(dpy), visual.visual, AllocNone);
    attributes.event_mask = StructureNotifyMask | ExposureMask;
    const ::Window id = XCreateWindow(dpy, DefaultRootWindow(dpy), at.x, at.y, size.x, size.y, 0,
                                      visual.depth, InputOutput, visual.visual,
                                      CWColormap | CWEventMask | CWBorderPixel, &attributes);

    XSizeHints hints{};
    hints.flags = USPosition | PPosition | PSize;
    hints.x = at.x;
    hints.y = at.y;
    hints.width = static_cast<int>(size.x);
    hints.height = static_cast<int>(size.y);
    if (!(style & sf::Style::Resize)) {
        hints.flags |= PMinSize | PMaxSize;
        hints.min_width = hints.max_width = hints.width;
        hints.min_height = hints.max_height = hints.height;
    }
    setNames(dpy, id, title, hints);
    setDecorations(dpy, id, style);
    // The library's own connection is to find the window complete.
    XSync(dpy, False);
    *slot = Placed{&window, id, attributes.colormap};

    window.create(id, settings);
    if (!waitMapped(dpy, id)) return;
    activate(dpy, id);
    tellSize(dpy, id, at, size);
}

void closePlaced(sf::Window& window) {
    if (!window.isOpen()) return;
    const ::Window id = window.getSystemHandle();
    window.close();
    Display* dpy = connection();
    if (!dpy) return;
    if (Placed* p = entryOf(id)) release(dpy, *p);
}

namespace {
Placed* destroyedEntry(const sf::Window& window) {
    if (!window.isOpen()) return nullptr;
    Display* dpy = connection();
    if (!dpy) return nullptr;
    readNotices(dpy);
    Placed* p = entryOf(window.getSystemHandle());
    return p && p->destroyed ? p : nullptr;
}
} // namespace

bool destroyedFromOutside(const sf::Window& window) {
    return destroyedEntry(window) != nullptr;
}

bool noticeDestroyed(const sf::Window& window) {
    Placed* p = destroyedEntry(window);
    if (!p || p->told) return false;
    p->told = true;
    return true;
}

bool takeExposed(const sf::Window& window) {
    if (!window.isOpen()) return false;
    Display* dpy = connection();
    if (!dpy) return false;
    readNotices(dpy);
    Placed* p = entryOf(window.getSystemHandle());
    if (!p || !p->exposed) return false;
    p->exposed = false;
    return true;
}

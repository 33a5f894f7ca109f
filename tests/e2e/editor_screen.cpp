// The test display's size, for windows that must open fully on it. Xlib
// stays in this file: its macros clash with the test framework.
#include <X11/Xlib.h>
#include <utility>

std::pair<int, int> screenSize() {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return {0, 0};
    const int screen = DefaultScreen(dpy);
    const std::pair<int, int> size{DisplayWidth(dpy, screen), DisplayHeight(dpy, screen)};
    XCloseDisplay(dpy);
    return size;
}

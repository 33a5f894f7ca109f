#pragma once
// Records what handlers open and close instead of touching the display.

#include "console/window_set.h"

#include <utility>
#include <vector>

class WindowLog {
  public:
    WindowLog() { previous_ = setWindowDoer(&WindowLog::record); }
    ~WindowLog() {
        setWindowDoer(previous_);
        entries().clear();
    }
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;

    using Entry = std::pair<ConsoleWindow, bool>; // the window, true when opened
    const std::vector<Entry>& operator()() const { return entries(); }
    void clear() { entries().clear(); }

  private:
    static std::vector<Entry>& entries() {
        static std::vector<Entry> log;
        return log;
    }
    static void record(ConsoleWindow window, bool open) { entries().push_back({window, open}); }
    WindowDoer previous_;
};

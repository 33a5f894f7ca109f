#pragma once
// A loop's table of windows, which also says what opening each one does, and
// the window set that handlers open and close windows through. The loop knows
// every window; the set, reading its table, needs none of them.

#include "common/window_open.h"
#include "common/window_pass.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

// A window of a loop's table: its part in each pass, and what opening it does
// (nullptr: it exists from start-up).
template <class Id> struct WindowTableEntry {
    Id id;
    WindowEntry pass;
    void (*open)();
};

// The table in the form the pass takes.
template <class Id, std::size_t N>
std::array<WindowEntry, N> passEntries(const std::array<WindowTableEntry<Id>, N>& table) {
    std::array<WindowEntry, N> entries{};
    for (std::size_t i = 0; i < N; ++i)
        entries[i] = table[i].pass;
    return entries;
}

// A window's entry; every window is in the table.
template <class Id, std::size_t N>
const WindowTableEntry<Id>& entryOf(const std::array<WindowTableEntry<Id>, N>& table, Id window) {
    return *std::find_if(table.begin(), table.end(),
                         [window](const WindowTableEntry<Id>& e) { return e.id == window; });
}

template <class Id, std::size_t N> class WindowSet {
  public:
    // Replaces what opening and closing do (tests): they see every call
    // without a display.
    using Doer = void (*)(Id window, bool open);

    constexpr explicit WindowSet(const std::array<WindowTableEntry<Id>, N>& table)
        : table_(table) {}

    void open(Id window) const {
        if (replacement_) return replacement_(window, true);
        if (const auto opener = entryOf(table_, window).open) opener();
    }
    void close(Id window) const {
        if (replacement_) return replacement_(window, false);
        closePlaced(*entryOf(table_, window).pass.window);
    }
    // nullptr restores the real windows; returns the previous replacement.
    Doer replace(Doer doer) { return std::exchange(replacement_, doer); }

  private:
    const std::array<WindowTableEntry<Id>, N>& table_;
    Doer replacement_ = nullptr;
};

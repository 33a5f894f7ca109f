#pragma once
// Helpers for driving the real editor under the test display.

#include "tests/e2e/harness.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

constexpr const char* editorTitle = "Espace";
inline const Rgb speakerCabinet{43, 52, 64}; // a speaker marker's body

// A line equal to `line` printed after the first `from` lines.
inline bool waitLineAfter(Program& p, std::size_t from, const std::string& line,
                          std::chrono::milliseconds timeout = 10s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    do {
        const std::vector<std::string>& lines = p.out();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i] == line) return true;
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

// A left click, and the program's word that it took it.
inline void leftClick(Desktop& screen, Program& p, Window w, int x, int y) {
    const std::size_t mark = p.out().size();
    screen.click(w, x, y);
    ASSERT_TRUE(waitLineAfter(p, mark, "mouse x: " + std::to_string(x))) << x << "," << y;
}

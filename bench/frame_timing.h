#pragma once
// Times one window's frames: wall-clock and process CPU milliseconds per
// frame over at least a second, after a warm-up. The CPU figure is steadier
// on a loaded machine; the software renderer's threads count in it.

#include <chrono>
#include <ctime>

struct FrameTime {
    double wallMs, cpuMs;
};

// Frames added up over several turns.
struct FrameTotals {
    double seconds = 0, cpuSeconds = 0;
    long frames = 0;
    FrameTime perFrame() const {
        const double n = static_cast<double>(frames);
        return {seconds * 1e3 / n, cpuSeconds * 1e3 / n};
    }
};

// Draws frames for at least `seconds`, and at least one, into totals.
template <class Frame> void addFrames(Frame&& frame, double seconds, FrameTotals& totals) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    double elapsed = 0;
    do {
        frame();
        ++totals.frames;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < seconds);
    totals.seconds += elapsed;
    totals.cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
}

template <class Frame> FrameTime timeFrames(Frame&& frame) {
    constexpr double minSeconds = 1.0;
    constexpr int warmUpFrames = 5;
    for (int i = 0; i < warmUpFrames; ++i)
        frame();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    long frames = 0;
    double seconds = 0;
    while (seconds < minSeconds) {
        frame();
        ++frames;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double n = static_cast<double>(frames);
    return {seconds * 1e3 / n, cpuSeconds * 1e3 / n};
}

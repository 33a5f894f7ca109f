#pragma once
// The 3D benchmarks' table: the quadric's spheres from the display list with
// three clears against the shaded spheres with one clear, drawn in turns so
// that a change of the machine's load hits both alike; for the empty room and
// each count of spheres, and per sphere: what the spheres add to that way's
// empty frame, drawn in the same turns.

#include "bench/frame_timing.h"
#include "common/view3d.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

inline void printLoadAverage(const char* when) {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %s: %.2f %.2f %.2f (1, 5, 15 min)\n", when, load[0], load[1],
                    load[2]);
}

// fill(count) puts count spheres in view; frame() draws one frame to
// completion. what names the spheres ("objects").
template <class Fill, class Frame>
void printSphereRows(const char* what, std::initializer_list<unsigned> counts, Fill fill,
                     Frame frame) {
    struct Way {
        SphereMesh mesh;
        FrameClears clears;
    };
    constexpr Way ways[] = {{SphereMesh::Compiled, FrameClears::Former},
                            {SphereMesh::Shaded, FrameClears::One}};
    constexpr int turns = 4;
    constexpr double secondsPerTurn = 0.3;
    constexpr int warmUpFrames = 3;

    printLoadAverage("before");
    setSphereMesh(SphereMesh::Shaded);
    if (!spheresShaded()) std::printf("no shaded spheres here: both ways draw the quadric\n");
    std::printf("%8s | %-31s | %-31s | %s\n", "", "quadric (display list, 3 clears)",
                "shaded (polygons, 1 clear)", "quadric / shaded");
    std::printf("%8s | %9s %9s %11s | %9s %9s %11s | %6s %7s %7s\n", what, "ms/frame", "cpu ms",
                "ms/sphere", "ms/frame", "cpu ms", "ms/sphere", "frame", "sphere", "cpu/sph");
    std::vector<unsigned> all{0};
    all.insert(all.end(), counts);
    for (unsigned count : all) {
        // Each way's empty room is drawn in the same turns as its spheres, so
        // that what the spheres add is not a change of the machine's load.
        FrameTotals totals[2][2]; // way, then the empty room and the spheres
        const auto draw = [&](int way, int withSpheres, double seconds) {
            setSphereMesh(ways[way].mesh);
            setFrameClears(ways[way].clears);
            fill(withSpheres ? count : 0u);
            for (int i = 0; i < warmUpFrames; ++i)
                frame();
            addFrames(frame, seconds, totals[way][withSpheres]);
        };
        for (int turn = 0; turn < turns; ++turn)
            for (int w = 0; w < 2; ++w) {
                if (count && turn % 2 == 0) draw(w, 0, secondsPerTurn / 2);
                draw(w, 1, secondsPerTurn);
            }
        FrameTime t[2], sphere[2] = {};
        for (int w = 0; w < 2; ++w) {
            t[w] = totals[w][1].perFrame();
            if (!count) continue;
            const FrameTime empty = totals[w][0].perFrame();
            sphere[w] = {(t[w].wallMs - empty.wallMs) / count, (t[w].cpuMs - empty.cpuMs) / count};
        }
        std::printf("%8u |", count);
        for (int w = 0; w < 2; ++w) {
            if (count)
                std::printf(" %9.2f %9.2f %11.4f |", t[w].wallMs, t[w].cpuMs, sphere[w].wallMs);
            else
                std::printf(" %9.2f %9.2f %11s |", t[w].wallMs, t[w].cpuMs, "-");
        }
        std::printf(" %6.1f", t[0].wallMs / t[1].wallMs);
        if (count)
            std::printf(" %7.1f %7.1f\n", sphere[0].wallMs / sphere[1].wallMs,
                        sphere[0].cpuMs / sphere[1].cpuMs);
        else
            std::printf(" %7s %7s\n", "-", "-");
    }
    setSphereMesh(SphereMesh::Shaded);
    setFrameClears(FrameClears::One);
    printLoadAverage("after");
}

#pragma once
// The 3D benchmarks' table: the empty room's frame, then what each sphere adds
// to it, for both sphere meshes, with the spheres in view and outside it.

#include "bench/frame_timing.h"
#include "common/view3d.h"

#include <cstdio>
#include <initializer_list>

// fill(count, seen) puts count spheres in the room (seen: in view); frame()
// draws one frame to completion. what names the spheres' column ("objects").
template <class Fill, class Frame>
void printSphereRows(const char* what, std::initializer_list<unsigned> counts, Fill fill,
                     Frame frame) {
    // Per sphere: what the spheres add to the empty room's frame.
    std::printf("%8s %9s %10s %10s %12s %12s\n", what, "spheres", "ms/frame", "cpu ms", "ms/sphere",
                "cpu ms/sph.");
    fill(0u, true);
    const FrameTime empty = timeFrames(frame);
    std::printf("%8u %9s %10.2f %10.2f %12s %12s\n", 0u, "-", empty.wallMs, empty.cpuMs, "-", "-");
    for (SphereMesh mesh : {SphereMesh::Compiled, SphereMesh::Immediate}) {
        setSphereMesh(mesh);
        std::printf("spheres %s\n", mesh == SphereMesh::Compiled ? "from the display list"
                                                                 : "tessellated each time");
        for (bool seen : {true, false})
            for (unsigned count : counts) {
                fill(count, seen);
                const FrameTime t = timeFrames(frame);
                std::printf("%8u %9s %10.2f %10.2f %12.4f %12.4f\n", count,
                            seen ? "seen" : "outside", t.wallMs, t.cpuMs,
                            (t.wallMs - empty.wallMs) / count, (t.cpuMs - empty.cpuMs) / count);
            }
    }
}

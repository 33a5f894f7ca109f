#pragma once
// How the process's heap gives memory back to the system.

// The software renderer allocates its frame's working memory at the start of
// every frame and frees it at the end. With the C library's default the freed
// top of the heap goes back to the system each time and the next frame faults
// it in again page by page, which costs more than the drawing itself. Both
// programs call this first thing; the benchmarks too, to measure as they run.
void keepFrameMemory();

#include "common/heap.h"

#include <malloc.h>

namespace {
// Enough for a frame of ten thousand markers; the heap never keeps more than
// this unused.
constexpr int keptBytes = 64 * 1024 * 1024;
} // namespace

void keepFrameMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, keptBytes);
#endif
}

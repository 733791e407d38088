#include "platform/system/memory_return.h"

#include <malloc.h>

namespace velmo {

namespace {

/// The C library's own starting thresholds. Setting them, to any value, keeps them from moving.
constexpr int LargeBlockBytes = 128 * 1024;
constexpr int TrimBytes = 128 * 1024;

} // namespace

void ReturnLargeBlocksWhenFreed()
{
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    // Each rise of the first threshold has doubled this one, and it stays where it was put.
    mallopt(M_TRIM_THRESHOLD, TrimBytes);
    // What the heap holds free by now goes back too, so that a late call leaves the same state as an early one.
    malloc_trim(0);
}

} // namespace velmo

#include "platform/system/memory_return.h"

#include <malloc.h>

namespace velmo {

namespace {

/// The C library's own starting threshold. Setting it, to any value, keeps it from moving.
constexpr int LargeBlockBytes = 128 * 1024;

} // namespace

void ReturnLargeBlocksWhenFreed()
{
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

} // namespace velmo

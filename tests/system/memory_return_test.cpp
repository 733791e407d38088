#include "platform/system/memory_return.h"

#include <cstdlib>

#include <malloc.h>

#include <gtest/gtest.h>

namespace velmo {
namespace {

constexpr std::size_t MiB = 1024 * 1024;

/// Kept out of sight of the optimiser, which may drop a block that is freed unused.
void* (*volatile allocate)(std::size_t) = std::malloc;

std::size_t MappedBytes()
{
    return mallinfo2().hblkhd;
}

TEST(MemoryReturn, ALargeBlockIsMappedApartEvenAfterALargerOneWasFreed)
{
    ReturnLargeBlocksWhenFreed();
    if (mallinfo2().arena == 0)
        GTEST_SKIP() << "another allocator stands in for the C library's";

    // The C library would now serve blocks of up to this size from its heap.
    std::free(allocate(8 * MiB));
    const std::size_t before = MappedBytes();
    void* picture = allocate(MiB);
    EXPECT_GE(MappedBytes(), before + MiB);
    std::free(picture);
    EXPECT_EQ(MappedBytes(), before);
}

} // namespace
} // namespace velmo

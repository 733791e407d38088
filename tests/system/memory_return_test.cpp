#include "platform/system/memory_return.h"

#include <cstdlib>
#include <vector>

#include <malloc.h>

#include <gtest/gtest.h>

namespace velmo {
namespace {

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;
/// Below the threshold for mapping a block apart, so always taken from the heap.
constexpr std::size_t PieceBytes = 64 * KiB;

/// Kept out of sight of the optimiser, which may drop a block that is freed unused.
void* (*volatile allocate)(std::size_t) = std::malloc;

/// Takes pieces from the heap until it has to grow, or a quarter of a gibibyte has gone into them. Then no hole that
/// earlier code left there, and not the top of the heap either, can hold a block of a mebibyte, and such a block
/// shows where the C library puts a new one.
std::vector<void*> FillTheHeapsHoles()
{
    constexpr std::size_t MostPieces = 4096;
    std::vector<void*> pieces;
    pieces.reserve(MostPieces);
    const std::size_t heap = mallinfo2().arena;
    while (mallinfo2().arena == heap && pieces.size() < MostPieces)
        pieces.push_back(allocate(PieceBytes));
    return pieces;
}

void FreeAll(const std::vector<void*>& blocks)
{
    for (void* block : blocks)
        std::free(block);
}

bool TheCLibraryAllocates()
{
    return mallinfo2().arena != 0;
}

TEST(MemoryReturn, ALargeBlockIsMappedApartEvenAfterALargerOneWasFreed)
{
    ReturnLargeBlocksWhenFreed();
    if (!TheCLibraryAllocates())
        GTEST_SKIP() << "another allocator stands in for the C library's";

    // The C library would now serve blocks of up to this size from its heap.
    std::free(allocate(8 * MiB));
    const std::vector<void*> pieces = FillTheHeapsHoles();
    const auto before = mallinfo2();
    void* picture = allocate(MiB);
    const auto taken = mallinfo2();
    std::free(picture);
    const auto freed = mallinfo2();
    FreeAll(pieces);

    EXPECT_GE(taken.hblkhd, before.hblkhd + MiB);
    EXPECT_EQ(taken.arena, before.arena);
    EXPECT_EQ(freed.hblkhd, before.hblkhd);
}

TEST(MemoryReturn, ALateCallGivesBackWhatTheHeapHoldsFree)
{
    if (!TheCLibraryAllocates())
        GTEST_SKIP() << "another allocator stands in for the C library's";

    // What code that ran first may have done: freed a large block, which raises the thresholds unless they are
    // fixed already, and then grown the heap by some mebibytes and freed them again.
    std::free(allocate(8 * MiB));
    std::vector<void*> pieces = FillTheHeapsHoles();
    const std::size_t heap = mallinfo2().arena;
    for (std::size_t taken = 0; taken < 4 * MiB; taken += PieceBytes)
        pieces.push_back(allocate(PieceBytes));
    FreeAll(pieces);

    ReturnLargeBlocksWhenFreed();
    EXPECT_LE(mallinfo2().arena, heap);
}

} // namespace
} // namespace velmo

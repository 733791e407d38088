#pragma once

#include "platform/base/color.h"

#include <bit>
#include <cstdint>

// Marks a function that GCC builds twice on x86-64: for any such processor, and for those with AVX2 and FMA, which
// have fewer steps for a choice and for widening bytes. The program takes the one that fits when it starts. The
// render library forbids fused multiply-adds, so both draw the same picture to the bit. The race detector's build
// has one: it instruments the function that chooses, which then runs before the detector itself is ready.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define VELMO_ALSO_FOR_WIDE_LANES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define VELMO_ALSO_FOR_WIDE_LANES
#endif

namespace velmo::software {

// Four numbers that the processor works on at once: a pixel's four samples, or a colour's four channels.
// A comparison gives a mask with -1 where it holds, and `mask ? a : b` chooses lane by lane.
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));

using Octets = std::uint8_t __attribute__((vector_size(16)));
using Shorts = std::uint16_t __attribute__((vector_size(16)));
using Longs = std::uint64_t __attribute__((vector_size(16)));

/// Red, green, blue and alpha, a byte each, in that order in memory.
using Pixel = std::int32_t;
static_assert(std::endian::native == std::endian::little);

inline Floats All(float value)
{
    return Floats{value, value, value, value};
}

inline Ints All(std::int32_t value)
{
    return Ints{value, value, value, value};
}

inline bool Any(Ints lanes)
{
    const auto halves = Longs(lanes);
    return (halves[0] | halves[1]) != 0;
}

inline Floats Min(Floats a, Floats b)
{
    return a < b ? a : b;
}

/// `b` where `a` is not a number.
inline Floats Max(Floats a, Floats b)
{
    return a > b ? a : b;
}

inline Floats ToLanes(Color color)
{
    return Floats{color.r, color.g, color.b, color.a};
}

/// The channels of the first two and of the last two of four pixels.
inline Shorts FirstPair(Ints pixels)
{
    return Shorts(
        __builtin_shufflevector(Octets(pixels), Octets{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

inline Shorts SecondPair(Ints pixels)
{
    return Shorts(__builtin_shufflevector(Octets(pixels), Octets{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14,
                                          30, 15, 31));
}

/// The channels of one pixel of a pair.
inline Floats First(Shorts pair)
{
    return __builtin_convertvector(Ints(__builtin_shufflevector(pair, Shorts{}, 0, 8, 1, 9, 2, 10, 3, 11)), Floats);
}

inline Floats Second(Shorts pair)
{
    return __builtin_convertvector(Ints(__builtin_shufflevector(pair, Shorts{}, 4, 12, 5, 13, 6, 14, 7, 15)), Floats);
}

/// Takes channels within 0 to 255.
inline Pixel Pack(Floats channels)
{
    const auto pairs = Longs(__builtin_convertvector(channels + 0.5F, Ints));
    const Longs joined = pairs | pairs >> 24;
    return static_cast<Pixel>((joined[0] & 0xFFFF) | joined[1] << 16);
}

inline Floats Unpack(Pixel pixel)
{
    return First(FirstPair(Ints{pixel}));
}

inline Pixel Average(Ints pixels)
{
    const Shorts sums = FirstPair(pixels) + SecondPair(pixels);
    return Pack((First(sums) + Second(sums)) * 0.25F);
}

} // namespace velmo::software

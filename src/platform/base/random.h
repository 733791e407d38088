#pragma once

#include <cstdint>

namespace velmo {

/// A small seeded source (SplitMix64) that gives the same numbers everywhere. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t Next()
    {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15U;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
        return z ^ (z >> 31U);
    }

    /// From 0 up to but not including `count`, which must be positive.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

    float Between(float low, float high)
    {
        constexpr float perStep = 1.0F / (1U << 24U);
        return low + (high - low) * static_cast<float>(Next() >> 40U) * perStep;
    }

private:
    std::uint64_t state_;
};

} // namespace velmo

#pragma once

#include "platform/render/material.h"
#include "platform/render/software/lanes.h"

#include <cstring>
#include <vector>

namespace velmo::software {

/// A texture at one size.
struct MipLevel {
    int width = 0;
    int height = 0;
    Texture::Wrap wrapU = Texture::Wrap::Repeat;
    Texture::Wrap wrapV = Texture::Wrap::Repeat;
    std::vector<Pixel> texels;

    /// Blends the four texels round a point; the channels are within 0 to 255. Any point is safe.
    Floats Sample(float u, float v) const
    {
        const float x = u * static_cast<float>(width) - 0.5F;
        const float y = v * static_cast<float>(height) - 0.5F;
        if (!(x >= 0 && y >= 0 && x < static_cast<float>(width - 1) && y < static_cast<float>(height - 1))) [[unlikely]]
            return SampleWrapped(x, y);
        const auto column = static_cast<int>(x);
        const auto row = static_cast<int>(y);
        const Pixel* first = texels.data() + row * width + column;
        std::uint64_t upper = 0;
        std::uint64_t lower = 0;
        std::memcpy(&upper, first, sizeof upper);
        std::memcpy(&lower, first + width, sizeof lower);
        return Blend(Ints(Longs{upper, lower}), x - static_cast<float>(column), y - static_cast<float>(row));
    }

private:
    Floats SampleWrapped(float x, float y) const;

    static Floats Blend(Ints square, float rightShare, float lowerShare)
    {
        const auto lower = static_cast<std::uint16_t>(lowerShare * 256);
        const Shorts pair =
            (FirstPair(square) * static_cast<std::uint16_t>(256 - lower) + SecondPair(square) * lower) >> 8;
        return First(pair) + (Second(pair) - First(pair)) * rightShare;
    }
};

/// A texture at its own size and at every half of that, so that a small picture of it does not flicker.
class MipChain {
public:
    explicit MipChain(const Texture& texture);

    /// The level to use where one pixel covers this share of the texture's area.
    const MipLevel& LevelFor(float areaPerPixel) const;

private:
    std::vector<MipLevel> levels_;
};

} // namespace velmo::software

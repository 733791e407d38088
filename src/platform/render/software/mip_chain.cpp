/*
 * Builds a texture's chain of ever smaller copies and picks the one that suits the size of a
 * pixel. The constructor decodes the texture and halves it down to a single texel, `LevelFor`
 * chooses a level, and `SampleWrapped` serves the points at or beyond a level's edge, which
 * `Sample` hands over.
 */
#include "platform/render/software/mip_chain.h"

#include "platform/render/texture_cache.h"

namespace velmo::software {

namespace {

/// Beyond this a float no longer tells texels apart.
constexpr float FarthestTexel = 1 << 22;

/// A level is used until a pixel covers more of its texels than this.
constexpr float MostTexelsPerPixel = 3.5F;

int Wrap(int index, int size, Texture::Wrap wrap)
{
    if (wrap == Texture::Wrap::Clamp)
        return std::clamp(index, 0, size - 1);
    const int period = wrap == Texture::Wrap::Mirror ? 2 * size : size;
    // The remainder of a negative index is negative, hence the second round: -1 with a period of 4
    // becomes 3. Mirrored at size 4, index 5 then folds back to 2.
    index = (index % period + period) % period;
    return index < size ? index : period - 1 - index;
}

MipLevel Halved(const MipLevel& source)
{
    // Rounding up keeps a side of 1 at 1, and `at` repeats the last row or column of an odd size.
    MipLevel level{(source.width + 1) / 2, (source.height + 1) / 2, source.wrapU, source.wrapV};
    const auto at = [&](int x, int y) {
        return source.texels[std::min(y, source.height - 1) * source.width + std::min(x, source.width - 1)];
    };
    for (int y = 0; y < source.height; y += 2) {
        for (int x = 0; x < source.width; x += 2)
            level.texels.push_back(Average(Ints{at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)}));
    }
    return level;
}

} // namespace

Floats MipLevel::SampleWrapped(float x, float y) const
{
    // Negated, so that NaN is caught too, before the casts to int.
    if (!(std::abs(x) + std::abs(y) < FarthestTexel))
        return Unpack(texels.front());
    const float left = std::floor(x);
    const float top = std::floor(y);
    const auto at = [&](int right, int down) {
        return texels[Wrap(static_cast<int>(top) + down, height, wrapV) * width
                      + Wrap(static_cast<int>(left) + right, width, wrapU)];
    };
    return Blend(Ints{at(0, 0), at(1, 0), at(0, 1), at(1, 1)}, x - left, y - top);
}

MipChain::MipChain(const Texture& texture)
{
    const Picture picture = DecodeTexture(texture);
    MipLevel& full = levels_.emplace_back(MipLevel{picture.width, picture.height, texture.wrapU, texture.wrapV});
    full.texels.resize(picture.rgba.size() / sizeof(Pixel));
    std::memcpy(full.texels.data(), picture.rgba.data(), picture.rgba.size());
    while (levels_.back().texels.size() > 1)
        levels_.push_back(Halved(levels_.back()));
}

const MipLevel& MipChain::LevelFor(float areaPerPixel) const
{
    for (const MipLevel& level : levels_) {
        // Where a pixel covers 1/16384 of the texture, it spans 4 texels of a 256 by 256 level, so
        // the one of 128 by 128 is used.
        if (areaPerPixel * static_cast<float>(level.width * level.height) <= MostTexelsPerPixel)
            return level;
    }
    return levels_.back();
}

} // namespace velmo::software

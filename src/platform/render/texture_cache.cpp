/*
 * Reads a texture's file with edges limited to 1024, and falls back to a single opaque white
 * pixel.
 */
#include "platform/render/texture_cache.h"

#include "platform/base/log.h"

namespace velmo {

Picture DecodeTexture(const Texture& texture)
{
    constexpr int maxEdge = 1024;
    if (auto picture = DecodePicture(*texture.file, maxEdge))
        return std::move(*picture);
    log::Error("{} cannot be decoded", texture.name);
    return {1, 1, Bytes(4, 255)};
}

} // namespace velmo

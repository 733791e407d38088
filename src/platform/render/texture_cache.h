#pragma once

#include "platform/render/material.h"
#include "platform/system/picture.h"

#include <map>

namespace velmo {

/// A texture's pixels, shrunk if they are more than a face on the screen can show. A picture that cannot be decoded
/// is logged and comes out white.
Picture DecodeTexture(const Texture& texture);

/// The textures that a renderer has drawn lately, in that renderer's own form.
template <class Decoded>
class TextureCache {
public:
    /// The result stays where it is until the next `EndFrame`.
    Decoded& Get(const std::shared_ptr<const Texture>& texture)
    {
        Entry& entry = entries_.try_emplace(texture, *texture).first->second;
        entry.idleFrames = 0;
        return entry.decoded;
    }

    /// Frees those that have not been drawn for a while.
    void EndFrame()
    {
        for (auto entry = entries_.begin(); entry != entries_.end();)
            entry = ++entry->second.idleFrames > MaxIdleFrames ? entries_.erase(entry) : std::next(entry);
    }

private:
    static constexpr int MaxIdleFrames = 600;

    struct Entry {
        explicit Entry(const Texture& texture)
            : decoded(texture)
        {
        }

        Decoded decoded;
        int idleFrames = 0;
    };

    std::map<std::shared_ptr<const Texture>, Entry> entries_;
};

} // namespace velmo

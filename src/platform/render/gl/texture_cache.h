#pragma once

#include "platform/render/material.h"

#include <map>

class QOpenGLTexture;

namespace velmo {

/// The textures that have been drawn, decoded and handed to the current OpenGL context.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// A picture that cannot be decoded is logged once and drawn white.
    void Bind(const std::shared_ptr<const Texture>& texture, unsigned unit);

    /// Frees those that have not been drawn for some seconds' worth of calls.
    void DropUnused();

private:
    struct Entry {
        std::unique_ptr<QOpenGLTexture> texture;
        int idleFrames = 0;
    };

    std::map<std::shared_ptr<const Texture>, Entry> entries_;
};

} // namespace velmo

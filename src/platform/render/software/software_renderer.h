#pragma once

#include "platform/render/software/surface.h"
#include "platform/render/texture_cache.h"

namespace velmo {

/// Draws shots on the processor, on a clear ground: for tools, and for machines without a graphics chip, where it
/// takes a fraction of the time that a software OpenGL driver does.
class SoftwareRenderer {
public:
    /// Gives the part of `Pixels()` that was drawn. The rest holds anything.
    PixelRect Draw(const Shot& shot, int width, int height);

    /// The last picture, top row first, with premultiplied alpha.
    std::span<const software::Pixel> Pixels() const { return pixels_; }

    /// Draws a whole picture with straight alpha.
    Picture DrawPicture(const Shot& shot, int width, int height);

private:
    void PrepareCoats();
    void SortIntoTiles(int columns, int rows);

    DrawList list_;
    TextureCache<software::MipChain> textures_;
    /// By batch.
    std::vector<software::Coat> coats_;
    /// The triangles near each tile of the covered part, row by row.
    std::vector<std::vector<software::Triangle>> tiles_;
    std::vector<software::Pixel> pixels_;
};

} // namespace velmo

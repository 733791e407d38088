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

    /// Parts of the last drawn part, which do not overlap, and outside which it is clear.
    std::span<const PixelRect> Parts() const { return parts_; }

    /// Draws a whole picture with straight alpha.
    Picture DrawPicture(const Shot& shot, int width, int height);

private:
    /// The first and the last column and row of tiles that a triangle's box reaches.
    struct Reach {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    /// Some consecutive triangles of one batch.
    struct Run {
        std::size_t batch = 0;
        std::size_t firstIndex = 0;
        std::size_t count = 0;
        /// Where its first triangle goes in `triangles_`.
        std::size_t place = 0;
    };

    void PrepareCoats();
    void ListTriangles(int columns, int rows);
    void SortIntoTiles(int row, int columns);

    DrawList list_;
    TextureCache<software::MipChain> textures_;
    /// By batch.
    std::vector<software::Coat> coats_;
    /// All triangles in drawing order, with the tiles that each reaches.
    std::vector<software::Triangle> triangles_;
    std::vector<Reach> reaches_;
    std::vector<Run> runs_;
    /// The triangles near each tile of the covered part, row by row.
    std::vector<std::vector<software::Triangle>> tiles_;
    std::vector<software::Pixel> pixels_;
    std::vector<PixelRect> parts_;
};

} // namespace velmo

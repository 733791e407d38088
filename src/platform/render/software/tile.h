#pragma once

#include "platform/render/software/surface.h"

namespace velmo::software {

/// Draws one small part of a picture, which fits the processor's cache. Edges are smoothed by four samples to a
/// pixel. It first finds the nearest solid triangle at each sample, and so shades only what can be seen.
class Tile {
public:
    static constexpr int Width = 64;
    static constexpr int Height = 32;

    /// Draws the triangles, solid ones first, over all of `area`, which is at most a tile large. `pixels` is the
    /// whole picture, `stride` pixels wide, with premultiplied alpha. Gives the part of `area` outside which every
    /// pixel is clear.
    PixelRect Draw(std::span<const Triangle> triangles, PixelRect area, Pixel* pixels, int stride);

private:
    static constexpr int SampleCount = 4;

    struct Samples {
        Floats depth;
        /// Numbers in `surfaces_` until the solids have been shaded, and then colours.
        Ints content;
    };

    /// The samples of one pixel that one solid triangle covers, on their way to a colour.
    struct Fragment {
        const Surface* surface = nullptr;
        Samples* samples = nullptr;
        Ints covered{};
        Vector2 point;
        Floats values{};
        Floats texel{};
    };

    /// Calls `visit(x, y, samples, visible, depth)` for the pixels near a triangle. `visible` masks the samples at
    /// which the triangle is in front.
    template <class Visit>
    void Scan(const Triangle& triangle, Visit visit);

    void AddSolid(const Triangle& triangle);
    void ShadeSolids();
    /// Leaves the row's samples clear.
    std::span<Fragment> TakeFragments(int row);
    void Blend(const Triangle& triangle);

    std::span<Samples> Row(int y) { return {&samples_[y * Width], static_cast<std::size_t>(area_.Width())}; }
    Vector2 Origin() const { return {static_cast<float>(area_.left), static_cast<float>(area_.top)}; }

    PixelRect area_;
    std::vector<Samples> samples_{Width * Height};
    std::vector<Surface> surfaces_;
    std::array<Fragment, Width * SampleCount> fragments_;
};

} // namespace velmo::software

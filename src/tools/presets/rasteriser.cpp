/*
 * Draws textured triangles into a grid of fragments with a depth test and turns the grid into a
 * picture. `Draw` may be called for several meshes, whose fragments compete by depth; `Develop`
 * then reads the grid without changing it and puts the backdrop wherever nothing was drawn.
 * Positions pass through `ToPixels`, which flips y, and the sign convention of `Area` allows for
 * that flip.
 */
#include "tools/presets/rasteriser.h"

#include "tools/presets/modelling/curve.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

// Of unit length, so its dot product with a unit normal is the cosine of the angle between them.
// The light comes from the front, above and the picture's left.
constexpr Vector3 TowardLight{-0.36F, 0.48F, 0.8F};

/// Twice the area, positive for a triangle that is anticlockwise in a picture whose y runs down.
float Area(Vector2 a, Vector2 b, Vector2 c)
{
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

} // namespace

Rasteriser::Rasteriser(int edge, Box view, const Picture& texture)
    : edge_(edge)
    , view_(view)
    , texture_(texture)
    , fragments_(edge * edge)
{
}

void Rasteriser::Draw(const Mesh& mesh, const Material& material)
{
    for (const auto& [a, b, c] : mesh.triangles)
        DrawTriangle(mesh.vertices[a], mesh.vertices[b], mesh.vertices[c], material);
}

Vector2 Rasteriser::ToPixels(Vector3 position) const
{
    // The width alone sets the scale, so the view must be square. With a view 0.48 wide and an
    // edge of 384, one unit is 800 pixels, and a point 0.24 from the left lands at 192.
    return Vector2{position.x - view_.low.x, view_.high.y - position.y}
    * (static_cast<float>(edge_) / (view_.high.x - view_.low.x));
}

void Rasteriser::DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Material& material)
{
    const Vector2 pa = ToPixels(a.position);
    const Vector2 pb = ToPixels(b.position);
    const Vector2 pc = ToPixels(c.position);
    const float area = Area(pa, pb, pc);
    // Drops slivers, whose area is a divisor below, and triangles seen from behind unless the
    // material shows both sides.
    if (std::abs(area) < 1e-3F || (area < 0 && !material.doubleSided))
        return;

    // Limits the loops to the picture. For a triangle wholly outside, the first bound exceeds the
    // last and nothing is drawn.
    const auto span = [&](std::initializer_list<float> values) {
        return std::pair(std::max(static_cast<int>(std::min(values)), 0),
                         std::min(static_cast<int>(std::max(values)), edge_ - 1));
    };
    const auto [left, right] = span({pa.x, pb.x, pc.x});
    const auto [top, bottom] = span({pa.y, pb.y, pc.y});
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Vector2 pixel{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            // Each corner's share is the area of the triangle opposite it over the whole. Dividing
            // by the signed area makes the shares inside positive for either winding, and they add
            // up to 1.
            const Vector3 share = Vector3{Area(pixel, pb, pc), Area(pixel, pc, pa), Area(pixel, pa, pb)} / area;
            const float depth = Dot(share, {a.position.z, b.position.z, c.position.z});
            Fragment& fragment = fragments_[y * edge_ + x];
            // The view is along -z, so a greater z is nearer. At equal depth the fragment drawn
            // first stays.
            if (share.x < 0 || share.y < 0 || share.z < 0 || depth <= fragment.depth)
                continue;
            const Vector3 normal = Normalized(a.normal * share.x + b.normal * share.y + c.normal * share.z);
            // A triangle seen from behind is lit by its reversed normal, as if that side were a
            // surface of its own.
            const float light = SmoothStep(ShadeStart, ShadeEnd, Dot(area > 0 ? normal : -normal, TowardLight));
            const Color texel = Sample(a.uv * share.x + b.uv * share.y + c.uv * share.z);
            fragment = {depth, Multiply(texel, Mix(material.shade, White, light))};
        }
    }
}

Color Rasteriser::Sample(Vector2 uv) const
{
    // Tiles keep a margin, so the four texels are always inside the texture.
    const float x = uv.x * static_cast<float>(texture_.width) - 0.5F;
    // Texel centres lie at halves, hence the shift: in a texture 4 high, v = 0.5 gives 1.5, an
    // even mix of rows 1 and 2.
    const float y = uv.y * static_cast<float>(texture_.height) - 0.5F;
    const auto texel = [&](int right, int down) {
        const std::uint8_t* rgb =
            &texture_.rgba[4 * ((static_cast<int>(y) + down) * texture_.width + static_cast<int>(x) + right)];
        return Rgb(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
    };
    const float across = x - std::floor(x);
    return Mix(Mix(texel(0, 0), texel(1, 0), across), Mix(texel(0, 1), texel(1, 1), across), y - std::floor(y));
}

Picture Rasteriser::Develop(Color backdrop) const
{
    Picture picture{edge_, edge_, Bytes(4 * fragments_.size())};
    std::uint8_t* channel = picture.rgba.data();
    for (int y = 0; y < edge_; ++y) {
        for (int x = 0; x < edge_; ++x) {
            const Fragment& fragment = fragments_[y * edge_ + x];
            const Vector2 place = Vector2{static_cast<float>(x), static_cast<float>(y)} / static_cast<float>(edge_);
            // The edges are given in falling order, so the glow is strongest within 0.2 of the
            // middle and gone from 0.65 outward. `BackdropAt` in the portrait code uses the same
            // numbers.
            const float glow = 0.5F * SmoothStep(0.65F, 0.2F, Length(place - Vector2{0.5F, 0.45F}));
            const Color color = fragment.depth == Nothing ? Mix(backdrop, White, glow) : fragment.color;
            // Channels must lie within 0 to 1, or the rounded value will not fit a byte.
            for (const float value : {color.r, color.g, color.b, color.a})
                *channel++ = static_cast<std::uint8_t>(std::lround(value * 255));
        }
    }
    return picture;
}

} // namespace velmo::presets

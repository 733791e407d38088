#include "tools/presets/figure/mouth.h"

#include "tools/presets/modelling/curve.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

constexpr int Columns = 14;
constexpr float RestingHalfWidth = 0.0175F;
constexpr float RestingSmile = 0.0045F;
constexpr float LipThickness = 0.0014F;
constexpr float LipLift = 0.0011F;
constexpr float LayerGap = 0.0004F;

Tile PaintHollow(Atlas& atlas)
{
    // The wide surround keeps other colours out of a mouth that is barely open.
    const Tile tile = atlas.Add(128, 128, {{-3, -3}, {3, 3}}, Rgb(0x8C3A42));
    tile.Oval({0, -0.8F}, {0.8F, 0.68F}, Rgb(0xE98A88));
    return tile;
}

/// The direction from the middle of the mouth to its upper rim, from the right corner at 0 to the left at 1.
Vector2 Rim(float u)
{
    return {-std::cos(Pi * u), std::sin(Pi * u)};
}

/// The point of the opening that is `v` of the way from the lower lip to the upper.
Vector2 Opening(const MouthPose& pose, float u, float v)
{
    const Vector2 rim = Rim(u);
    const float closed = MouthHeight + (RestingSmile + pose.smile) * (Square(rim.x) - 0.35F);
    return {(RestingHalfWidth + pose.widen) * rim.x, closed + Lerp(-pose.lower, pose.upper, v) * rim.y};
}

} // namespace

Mouth::Mouth(const FaceLook& look, Atlas& atlas)
    : head_(look)
    , hollow_(PaintHollow(atlas))
    , lips_(atlas.Plain(Shaded(look.lips, 0.3F)))
    , teeth_(atlas.Plain(Rgb(0xFFFCF7)))
{
}

Mesh Mouth::Build(const MouthPose& pose) const
{
    Mesh mesh = Sheet(Columns, 3, [&](float u, float v) {
        const Vector2 rim = Rim(u);
        const Vector2 outward{rim.x, Power(rim.y, 0.4F) * (2 * v - 1)};
        return Vertex{head_.OnFace(Opening(pose, u, v) + outward * LipThickness, LipLift), lips_, ForwardAxis};
    });
    mesh.Append(Sheet(Columns, 3, [&](float u, float v) {
        const Vector2 uv = hollow_.Uv({Rim(u).x, Rim(u).y * (2 * v - 1)});
        return Vertex{head_.OnFace(Opening(pose, u, v), LipLift + LayerGap), uv, ForwardAxis};
    }));
    mesh.Append(Sheet(Columns - 2, 1, [&](float t, float v) {
        const float u = Lerp(1.0F / Columns, 1 - 1.0F / Columns, t);
        const Vector2 down{0, -pose.teeth * (1 - v) * Power(std::sin(Pi * t), 0.7F)};
        return Vertex{head_.OnFace(Opening(pose, u, 1) + down, LipLift + 2 * LayerGap), teeth_, ForwardAxis};
    }));
    return mesh;
}

} // namespace velmo::presets

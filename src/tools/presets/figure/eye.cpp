/*
 * Shapes the left eye and its brow for a given pose; Face mirrors the result for the right one.
 * The constructor paints the tiles once, and the const methods then only build meshes, so posing
 * the eye again and again adds nothing to the atlas. UpperLid and LowerLid give the rim that the
 * skin, the lashes and the fine lines all follow. The white and the iris lie behind that rim. The
 * number of vertices depends on the character and never on the pose, as morphs require.
 */
#include "tools/presets/figure/eye.h"

#include "tools/presets/modelling/curve.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

constexpr Box UnitBox{{-1, -1}, {1, 1}};
constexpr float LashLift = 0.0012F;
constexpr float BrowHeight = 0.0335F;
constexpr float IrisDepth = 0.0036F;
constexpr float WhiteDepth = 0.011F;
constexpr float PivotDepth = 0.06F;
/// A closed eye's lower lid slips this far behind the upper, so a blink also closes an eye that is opened wide.
constexpr float LidOverlap = 0.0055F;

Tile PaintWhite(Atlas& atlas)
{
    const Tile tile = atlas.Add(32, 32, UnitBox, White);
    // The white darkens upward, as if the upper lid shaded it.
    tile.Gradient({0, -0.05F}, Rgb(0xFFFAF6), {0, 0.5F}, Rgb(0xD8CCD2));
    return tile;
}

Tile PaintIris(Atlas& atlas, Color color)
{
    const Color dark = Shaded(Shaded(color, 1), 0.75F);
    const Color light = Mix(color, Rgb(0xFFF0C8), 0.5F);
    const Tile tile = atlas.Add(128, 128, UnitBox, dark);
    // The uncovered edge of the dark base becomes the iris's rim. The glints come last so that
    // neither the shade nor the pupil dulls them.
    tile.Oval({}, {0.88F, 0.9F}, color);
    tile.Glow({0, -0.55F}, {0.72F, 0.42F}, light);
    tile.Gradient({0, -0.2F}, Faded(dark, 0), {0, 0.75F}, Faded(dark, 0.95F));
    tile.Oval({0, 0.04F}, {0.44F, 0.46F}, Faded(dark, 0.8F));
    tile.Oval({-0.36F, 0.28F}, {0.25F, 0.21F}, White);
    tile.Oval({0.42F, -0.36F}, {0.11F, 0.095F}, Faded(White, 0.85F));
    return tile;
}

/// A unit disc in rings; `vertexAt` is given the point of the disc.
Mesh Disc(int sides, int rings, const std::function<Vertex(Vector2)>& vertexAt)
{
    // Here v = 0 is the rim and v = 1 the centre, where a whole row of vertices meets in one
    // point.
    return Sheet(sides, rings, [&](float u, float v) {
        return vertexAt(Vector2{std::cos(2 * Pi * u), std::sin(2 * Pi * u)} * (1 - v));
    });
}

} // namespace

// `iris_` reads `look_`, so `look_` has to stay declared before it in the class.
Eye::Eye(const Character& character, Atlas& atlas)
    : head_(character.face)
    , look_(character.eyes)
    , browThickness_(character.face.browThickness)
    , white_(PaintWhite(atlas))
    , iris_(PaintIris(atlas, look_.iris))
    , lash_(atlas.Plain(Mix(Rgb(0x33201F), character.hair, 0.15F)))
    , crease_(atlas.Plain(Shaded(character.face.skin, 0.55F)))
    , brow_(atlas.Plain(Shaded(character.hair, 0.7F)))
{
}

Vector2 Eye::Lid(const EyePose& pose, float t, float openHeight) const
{
    // `across` runs from -1 at the nose to 1 at the temple, and `arch` from 0 at the corners to 1
    // in the middle. At a full blink the open height drops out and the middle hangs at -0.009;
    // beaming lifts it to 0.008.
    const float across = -std::cos(Pi * t);
    const float arch = 1 - Square(across);
    const float height = openHeight * (1 - pose.blink - pose.beam) + pose.blink * (-0.002F - 0.007F * arch)
        + pose.beam * (-0.003F + 0.011F * arch);
    return LeftEyeCentre + Vector2{look_.halfWidth * across, look_.tilt * across + height};
}

Vector2 Eye::UpperLid(const EyePose& pose, float t) const
{
    const float arch = Power(std::sin(Pi * t), 0.85F);
    // The arch is 0 at the corners, so slanting leaves them in place. The factor 1.6 makes up for
    // what the arch takes away: a slant of 0.005 sinks the lid by about 0.0042 at t = 0.25.
    return Lid(pose, t, (look_.above * (1 - pose.droop) - 1.6F * pose.slant * std::cos(Pi * t)) * arch);
}

Vector2 Eye::LowerLid(const EyePose& pose, float t) const
{
    const float arch = Power(std::sin(Pi * t), 0.8F);
    const float open = -look_.below * (arch - pose.squint * Square(arch));
    // Suppose "Surprised" is added to a blink on an eye with 0.015 above and 0.01 below. The lids
    // part by 0.003 + 0.001 in the middle, which the overlap of 0.0055 still covers.
    return Lid(pose, t, open) + Vector2{0, LidOverlap * arch * (pose.blink + pose.beam)};
}

Vector3 Eye::Pivot() const
{
    const Vector3 centre = head_.OnFace(LeftEyeCentre);
    const Vector3 across =
        head_.OnFace(LeftEyeCentre + Vector2{0.01F, 0}) - head_.OnFace(LeftEyeCentre - Vector2{0.01F, 0});
    // The cross product points out of the face. The iris lies 0.0564 m in front of the pivot, so a
    // turn of 8 degrees slides it about 8 mm.
    return centre - Normalized(Cross(across, UpAxis)) * PivotDepth;
}

Mesh Eye::Lashes(const EyePose& pose) const
{
    const auto line = [&](float t) { return UpperLid(pose, t) + Vector2{0, look_.lashThickness * 0.25F}; };
    const std::vector<float> swell{0.15F, 0.6F, 0.9F, 1.05F, 1.15F, 1.05F, 0.3F};
    Mesh mesh = head_.Stroke(
        line, [&](float t) { return look_.lashThickness * Spline(swell, t); }, LashLift, lash_, 16);
    // This test looks at the character and not at the pose, so every pose gets the same vertices.
    if (look_.wing > 0) {
        const Vector2 root = line(0.76F);
        const Vector2 bend = line(0.86F) + Vector2{look_.wing * 0.35F, 0.0005F};
        const std::vector flick{root, bend, bend + Vector2{look_.wing * 0.65F, look_.wing * 0.08F}};
        mesh.Append(head_.Stroke([&](float t) { return Spline(flick, t); },
                                 [&](float t) { return look_.lashThickness * (1 - t * t); }, LashLift, lash_, 4));
    }
    return mesh;
}

Mesh Eye::Socket(const EyePose& pose) const
{
    Mesh mesh = Disc(12, 3, [&](Vector2 point) {
        const Vector2 place = LeftEyeCentre + Vector2{point.x * 0.032F, point.y * 0.031F};
        // The white is a bowl, 0.011 deep in the middle and as shallow as the iris only at its
        // edge, which keeps it behind the iris. Dividing by `above` puts the top of the open lid
        // at 0.02 / 0.031, about 0.65, on the tile for every eye, so the shade fits each.
        const float depth = Lerp(WhiteDepth, IrisDepth, Power(Length(point), 4));
        return Vertex{head_.OnFace(place, -depth), white_.Uv({0, point.y * 0.02F / look_.above}), ForwardAxis};
    });
    mesh.Append(Lashes(pose));

    // The fine lines thin to nothing as the eye closes. Beyond that they face inward and are not drawn.
    const float open = 1 - pose.blink - pose.beam;
    const auto width = [open](float t) { return 0.0014F * open * Power(std::sin(Pi * t), 0.6F); };
    const Vector2 aboveLashes{0, look_.lashThickness + 0.002F};
    mesh.Append(head_.Stroke([&](float t) { return UpperLid(pose, Lerp(0.24F, 0.68F, t)) + aboveLashes; }, width,
                             LashLift / 2, crease_, 6));
    mesh.Append(
        head_.Stroke([&](float t) { return LowerLid(pose, Lerp(0.25F, 0.8F, t)); }, width, LashLift / 2, crease_, 9));
    return mesh;
}

Mesh Eye::Iris(const EyePose& pose, Vector2 gaze, bool flipped) const
{
    const float halfHeight = (look_.above + look_.below) / 2;
    // With 0.012 above and 0.008 below, the iris is 0.026 high in an opening of 0.02, so the lids
    // cut into it.
    const Vector2 radii = Vector2{0.0062F + halfHeight * 0.6F, 0.004F + halfHeight * 0.9F} * pose.irisScale;
    const Vector2 centre = LeftEyeCentre + gaze + Vector2{-0.0012F, (look_.above - look_.below) / 2 + 0.0018F};
    Mesh mesh = Disc(18, 2, [&](Vector2 point) {
        const Vector3 position = head_.OnFace(centre + Vector2{point.x * radii.x, point.y * radii.y}, -IrisDepth);
        return Vertex{position, iris_.Uv({flipped ? -point.x : point.x, point.y}), ForwardAxis};
    });
    mesh.Bind(Bone::LeftEye);
    return mesh;
}

Mesh Eye::Brow(float inner, float outer) const
{
    constexpr float height = LeftEyeCentre.y + BrowHeight;
    const auto line = [&](float t) {
        // The brow ends 3.5 mm lower at the temple than it starts at the nose.
        const float arch = 0.004F * std::sin(Pi * t) - 0.0035F * t;
        return Vector2{Lerp(0.025F, 0.07F, t), height + arch + Lerp(inner, outer, t)};
    };
    const std::vector<float> swell{0.55F, 1.05F, 1.05F, 1, 0.85F, 0.65F, 0.15F};
    return head_.Stroke(
        line, [&](float t) { return browThickness_ * Spline(swell, t); }, 1.5F * LashLift, brow_, 10);
}

} // namespace velmo::presets

/*
 * Models the left half of a pair of glasses as thin tubes (rim, half the bridge and one arm), then
 * has AppendPair make both sides of it. BuildGlasses picks a Frame, and OnRim gives the rim its
 * points as well as the two from which bridge and arm start, so these stay attached when a frame
 * changes its size.
 */
#include "tools/presets/figure/glasses.h"

#include "tools/presets/figure/head_shape.h"
#include "tools/presets/modelling/curve.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

struct Frame {
    Vector2 radii;
    /// The exponent of the rim's outline: 2 is an ellipse, more is squarer.
    float squareness;
    float thickness;
    Color color;
};

constexpr Frame RoundFrame{{0.032F, 0.027F}, 2, 0.0014F, Rgb(0xB98552)};
constexpr Frame SquareFrame{{0.034F, 0.0225F}, 3.4F, 0.0018F, Rgb(0x474A55)};
constexpr int RimSteps = 24;

Vector3 OnRim(const Frame& frame, float angle)
{
    // With a squareness of 2 the reach is 1 in every direction; with 3.4 it is about 1.15 at 45
    // degrees, which pushes the corners out.
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    const float reach =
        Power(Power(std::abs(direction.x), frame.squareness) + Power(std::abs(direction.y), frame.squareness),
              -1 / frame.squareness);
    const float x = LeftEyeCentre.x + frame.radii.x * reach * direction.x;
    return {x, LeftEyeCentre.y - 0.002F + frame.radii.y * reach * direction.y, 0.112F - 3.2F * Square(x)};
}

} // namespace

Mesh BuildGlasses(const Character& character, Atlas& atlas)
{
    if (character.glasses == Glasses::None)
        return {};
    const Frame& frame = character.glasses == Glasses::Round ? RoundFrame : SquareFrame;
    const Vector2 uv = atlas.Plain(frame.color);
    const std::vector radii{frame.thickness, frame.thickness};

    std::vector<Vector3> rim;
    // The last step lands on the first point again, which closes the rim.
    for (int step = 0; step <= RimSteps; ++step)
        rim.push_back(OnRim(frame, 2 * Pi * static_cast<float>(step) / RimSteps));
    const Vector3 inner = OnRim(frame, 0.92F * Pi);
    const Vector3 hinge = OnRim(frame, 0.08F * Pi);

    Mesh half = Tube(rim, radii, uv, 4, RimSteps);
    // The bridge starts at x = 0, where the two halves meet.
    half.Append(
        Tube({{0, inner.y + 0.003F, inner.z}, {inner.x / 2, inner.y + 0.0022F, inner.z}, inner}, radii, uv, 4, 2));
    half.Append(Tube({hinge, {0.101F, hinge.y, 0.058F}, {0.107F, hinge.y + 0.002F, 0.008F}}, radii, uv, 4, 4));
    Mesh glasses;
    glasses.AppendPair(half);
    return glasses;
}

} // namespace velmo::presets

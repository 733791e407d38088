/*
 * Describes the head by horizontal sections and lays features on it. SectionAt gives the
 * half-width and depths at a height, OnFace and Around turn them into points, and Stroke draws
 * bands by way of OnFace. All this is about the head's centre; OnBody comes last and moves the
 * result to its place on the body.
 */
#include "tools/presets/figure/head_shape.h"

#include "tools/presets/modelling/curve.h"

namespace velmo::presets {

namespace {

constexpr Vector3 HeadCentre{0, 1.374F, 0};
constexpr float FaceDepth = 0.1F;
constexpr float SkullDepth = 0.11F;
constexpr float ChinDepth = 0.066F;
/// The exponent of the face's cross-section: 2 is an ellipse, more is flatter.
constexpr float Flatness = 2.35F;

} // namespace

Vector3 OnBody(const FaceLook& look, Vector3 point)
{
    // Stretching leaves the chin in place and moves the crown: with a length of 0.1 the chin stays
    // at 1.25 and the crown rises by 0.0249.
    return HeadCentre + Scale(point, {1 - look.length, 1 + look.length, 1}) + UpAxis * (-ChinHeight * look.length);
}

Mesh OnBody(const FaceLook& look, Mesh mesh)
{
    for (Vertex& vertex : mesh.vertices)
        vertex.position = OnBody(look, vertex.position);
    return mesh;
}

HeadShape::HeadShape(const FaceLook& look)
    : jaw_(look.jaw)
    , nose_(look.nose)
{
}

HeadShape::Section HeadShape::SectionAt(float height) const
{
    if (height > TempleHeight) {
        const float dome = Power(1 - Square((height - TempleHeight) / (CrownHeight - TempleHeight)), 0.5F);
        return {HeadHalfWidth * dome, 0, FaceDepth * dome, SkullDepth * dome};
    }
    // At the temples t is 0 and the values equal those of the dome, so the two parts join without
    // a step. At the chin the width is 0 and the section has moved forward to ChinDepth.
    const float t = Clamp01((height - TempleHeight) / (ChinHeight - TempleHeight));
    const float centre = ChinDepth * Power(t, 3.5F);
    return {HeadHalfWidth * Power(1 - Power(t, Lerp(2.35F, 3.3F, jaw_)), Lerp(0.64F, 0.52F, jaw_)), centre,
            (FaceDepth - centre) * Power(1 - Power(t, 5.5F), 0.5F),
            (SkullDepth + centre) * Power(1 - Power(t, 2.6F), 0.6F)};
}

Vector3 HeadShape::Around(float azimuth, float height) const
{
    const Section section = SectionAt(height);
    const float angle = azimuth * DegreesToRadians;
    const float x = section.halfWidth * std::sin(angle);
    if (std::cos(angle) > 0)
        return OnFace({x, height});
    return {x, height, section.centre + section.back * std::cos(angle)};
}

Vector3 HeadShape::OnFace(Vector2 point, float lift) const
{
    const Section section = SectionAt(point.y);
    // The half-width is 0 at crown and chin; the floor avoids a division by zero there.
    const float across = std::abs(point.x) / std::max(section.halfWidth, 1e-6F);
    const float cheek = section.centre + section.front * Power(1 - Power(across, Flatness), 1 / Flatness);
    const float aboveTip = point.y - NoseHeight;
    // The nose fades to 37% of its height at 0.017 above the tip, but already at 0.008 below it.
    const float nose =
        nose_ * std::exp(-Square(point.x / 0.0095F) - Square(aboveTip / (aboveTip > 0 ? 0.017F : 0.008F)));
    return {point.x, point.y, cheek + nose + lift};
}

Mesh HeadShape::Stroke(const std::function<Vector2(float)>& line, const std::function<float(float)>& width, float lift,
                       Vector2 uv, int steps) const
{
    return Sheet(steps, 1, [&](float t, float v) {
        // The line has to move between these two parameters, since the direction is divided by its
        // length.
        const Vector2 ahead = line(Clamp01(t + 0.04F)) - line(Clamp01(t - 0.04F));
        const Vector2 side = Vector2{-ahead.y, ahead.x} / Length(ahead);
        return Vertex{OnFace(line(t) + side * (width(t) * (v - 0.5F)), lift), uv, ForwardAxis};
    });
}

} // namespace velmo::presets

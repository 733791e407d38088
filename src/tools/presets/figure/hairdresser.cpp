#include "tools/presets/figure/hairdresser.h"

#include "tools/presets/figure/head_shape.h"
#include "tools/presets/modelling/curve.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

constexpr float DomeRadius = 0.12F;
constexpr float DomeDrop = DomeRadius * Pi / 2;
constexpr float SkullHeight = CrownHeight - TempleHeight;
constexpr float SkullHalfDepth = 0.105F;
constexpr float SkullCentre = -0.005F;
constexpr float SegmentLength = 0.021F;

Color Sheen(Color color)
{
    return Mix(color, Rgb(0xFFEEDC), 0.3F);
}

/// Across a lock from -1 to 1, and by height. The glints of all locks join into a ring of light round the head.
Tile PaintStrands(Atlas& atlas, Color color)
{
    const Color dark = Shaded(color, 0.6F);
    const Tile tile = atlas.Add(96, 384, {{-1, -0.2F}, {1, 0.16F}}, color);
    tile.Gradient({0, 0.04F}, color, {0, -0.16F}, Shaded(color, 0.22F));
    tile.Glow({0, 0.088F}, {2, 0.035F}, Faded(Sheen(color), 0.45F));
    tile.Oval({-0.3F, 0.088F}, {0.2F, 0.008F}, Faded(Sheen(color), 0.75F));
    tile.Oval({0.15F, 0.086F}, {0.26F, 0.011F}, Faded(Sheen(color), 0.75F));
    for (const float side : {-1.0F, 1.0F}) {
        tile.Gradient({side * 0.3F, 0}, Faded(dark, 0), {side, 0}, Faded(dark, 0.4F));
        tile.Gradient({side * 0.84F, 0}, Faded(dark, 0), {side, 0}, Faded(dark, 0.8F));
    }
    return tile;
}

/// A puff seen from the front.
Tile PaintCurl(Atlas& atlas, Color color)
{
    const Tile tile = atlas.Add(96, 96, {{-1, -1}, {1, 1}}, color);
    tile.Gradient({0, 0.3F}, color, {0, -1}, Shaded(color, 0.4F));
    tile.Glow({-0.1F, 0.45F}, {0.7F, 0.45F}, Faded(Sheen(color), 0.5F));
    tile.Line({{-0.6F, -0.1F}, {-0.35F, 0.45F}, {0.3F, 0.5F}, {0.55F, 0}, {0.15F, -0.35F}, {-0.1F, 0}}, 0.06F,
              Faded(Shaded(color, 0.6F), 0.5F));
    return tile;
}

/// Away from the head. Hair is lit mostly as one mass, or every lock would flicker with its own shadow.
Vector3 Outward(Vector3 position)
{
    return Normalized({position.x, std::max(position.y - TempleHeight, 0.0F), position.z - SkullCentre});
}

} // namespace

Hairdresser::Hairdresser(HairForm form, Color color, Atlas& atlas)
    : form_(std::move(form))
    , strands_(PaintStrands(atlas, color))
    , curl_(PaintCurl(atlas, color))
    , underlayer_(atlas.Plain(Shaded(color, 0.45F)))
{
}

float Hairdresser::DropAt(float height) const
{
    if (height < TempleHeight)
        return DomeDrop + TempleHeight - height;
    return DomeRadius * std::acos(Clamp01((height - TempleHeight) / (SkullHeight + form_.volume)));
}

Vector3 Hairdresser::OnForm(Vector2 azimuthAndDrop, float lift) const
{
    const float azimuth = azimuthAndDrop.x * DegreesToRadians;
    const float polar = std::min(azimuthAndDrop.y, DomeDrop) / DomeRadius;
    const float below = std::max(azimuthAndDrop.y - DomeDrop, 0.0F);
    const float front = Clamp01(std::cos(azimuth));
    const float thickness = form_.volume + lift;
    // The forehead is squarer than an ellipse, and a fringe lies closer than the rest.
    const float corner = 1 + 0.16F * Square(front * std::sin(azimuth));
    const float closeness = form_.volume * 0.3F * front * std::sin(polar);
    const float ring = std::sin(polar) * corner * Spline(form_.fall, below / (TempleHeight - form_.lowest));
    return {(HeadHalfWidth + thickness - closeness) * ring * std::sin(azimuth),
            TempleHeight + (SkullHeight + thickness) * std::cos(polar) - below,
            SkullCentre + (SkullHalfDepth + thickness - closeness) * ring * std::cos(azimuth)};
}

Vector3 Hairdresser::At(float azimuth, float height, float lift) const
{
    return OnForm({azimuth, DropAt(height)}, lift);
}

void Hairdresser::AddUnderlayer(const std::vector<float>& hem)
{
    hair_.AppendPair(Sheet(12, 8, [&](float u, float v) {
        const Vector3 position = OnForm({180 * u, DropAt(Spline(hem, u)) * (1 - v)}, -0.004F);
        return Vertex{position, underlayer_, Outward(position)};
    }));
}

void Hairdresser::Add(const Lock& lock)
{
    Points path;
    for (const Vector2 point : lock.path)
        path.push_back({point.x, DropAt(point.y)});
    const auto spine = [&](float t) {
        return OnForm(Spline(path, t), lock.lift * SmoothStep(0, 0.3F, t) + lock.flick * Power(t, 4));
    };
    const float length = Length(spine(0.5F) - spine(0)) + Length(spine(1) - spine(0.5F));
    const int segments = std::clamp(static_cast<int>(length / SegmentLength) + 1, 5, 13);

    hair_.Append(Sheet(2, segments, [&](float u, float v) {
        // More of the segments go to the tip, where the outline curves most.
        const float t = 1 - Power(v, 1.2F);
        const Vector3 middle = spine(t);
        const Vector3 outward = Outward(middle);
        const Vector3 side = Normalized(Cross(outward, spine(t + 0.03F) - spine(t - 0.03F)));
        const float tip = 1 - Square(Clamp01(1 - (1 - t) / lock.taper));
        const float halfWidth = lock.width / 2 * Lerp(0.3F, 1.0F, SmoothStep(0, 0.4F, t)) * tip;
        const float across = 2 * u - 1;
        const float ridge = across == 0 ? halfWidth * 0.22F : -Square(halfWidth) / (2 * DomeRadius);
        const Vector3 position = middle + side * (across * halfWidth) + outward * ridge;
        return Vertex{position, strands_.Uv({across, position.y}),
                      Normalized(Outward(position) + side * (across * 0.2F))};
    }));
}

void Hairdresser::AddPair(Lock lock)
{
    Add(lock);
    for (Vector2& point : lock.path)
        point.x = -point.x;
    Add(lock);
}

void Hairdresser::AddPuff(Vector3 centre, Vector3 radii, int sides)
{
    Mesh puff = Ellipsoid(centre, radii, {}, sides);
    const Vector3 side = Normalized(Cross(UpAxis, Outward(centre) + ForwardAxis * (centre.z > -0.05F ? 1.0F : 0.0F)));
    for (Vertex& vertex : puff.vertices) {
        vertex.uv = curl_.Uv({Dot(vertex.normal, side), vertex.normal.y});
        vertex.normal = Normalized(vertex.normal + Outward(vertex.position) * 0.8F);
    }
    hair_.Append(puff);
}

} // namespace velmo::presets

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
constexpr float SegmentLength = 0.017F;
constexpr int MostSegments = 19;
constexpr float RootDepth = 0.003F;

Color Sheen(Color color)
{
    const auto brighter = [](float channel) { return Lerp(channel, 1.0F, 0.08F + 0.5F * channel); };
    return {brighter(color.r), brighter(color.g), brighter(color.b)};
}

/// Across a lock from -1 to 1, and by height. The glints of all locks join into a ring of light round the head.
Tile PaintStrands(Atlas& atlas, Color color)
{
    const Color dark = Shaded(color, 0.6F);
    // A lock seen edge-on is coloured from far around its place in the texture, and would sparkle if that were not
    // hair.
    const Tile tile = atlas.Add(224, 384, {{-5, -0.42F}, {5, 0.28F}}, color);
    tile.Gradient({0, 0.05F}, color, {0, -0.16F}, Shaded(color, 0.18F));
    for (const float side : {-1.0F, 1.0F})
        tile.Gradient({side * 0.35F, 0}, Faded(dark, 0), {side, 0}, Faded(dark, 0.28F));
    tile.Glow({0, 0.086F}, {6, 0.03F}, Faded(Sheen(color), 0.6F));
    for (const auto& [across, reach] : Points{{-0.55F, 0.008F}, {-0.2F, 0.016F}, {0.15F, 0.011F}, {0.5F, 0.014F}})
        tile.Glow({across, 0.086F}, {0.2F, 1.3F * reach}, Faded(Sheen(color), 0.8F));
    for (const float side : {-1.0F, 1.0F})
        tile.Gradient({side * 0.86F, 0}, Faded(dark, 0), {side, 0}, Faded(dark, 0.6F));
    return tile;
}

/// Away from the head. Hair is lit mostly as one mass, or every lock would flicker with its own shadow.
Vector3 Outward(Vector3 position)
{
    return Normalized({position.x, std::max(position.y - TempleHeight, 0.0F), position.z - SkullCentre});
}

/// The length of a line at even steps of its parameter, from 0 up to the whole.
std::vector<float> RunningLength(const std::function<Vector3(float)>& line)
{
    constexpr int steps = 32;
    std::vector<float> lengths{0};
    for (float step = 0; step < steps; ++step)
        lengths.push_back(lengths.back() + Length(line((step + 1) / steps) - line(step / steps)));
    return lengths;
}

/// The parameter at which a line has run a share of its length.
float ParameterAt(const std::vector<float>& lengths, float share)
{
    const float length = share * lengths.back();
    const auto after = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, length);
    const float steps = static_cast<float>(after - lengths.begin()) - (after[0] - length) / (after[0] - after[-1]);
    return steps / static_cast<float>(lengths.size() - 1);
}

} // namespace

Hairdresser::Hairdresser(HairForm form, Color color, Atlas& atlas)
    : form_(std::move(form))
    , strands_(PaintStrands(atlas, color))

    , underlayer_(atlas.Plain(Shaded(color, 0.35F)))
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
    hair_.AppendPair(Sheet(12, 9, [&](float u, float v) {
        const Vector3 position = OnForm({180 * u, DropAt(Spline(hem, u)) * (1 - v)}, -0.004F);
        return Vertex{position, underlayer_, Outward(position)};
    }));
}

void Hairdresser::Add(const Lock& lock)
{
    Points path;
    for (const Vector2 point : lock.path)
        path.push_back({point.x, DropAt(point.y)});
    const std::vector<float> lengths = RunningLength([&](float t) { return OnForm(Spline(path, t), 0); });
    const auto spine = [&](float t) {
        const float lift = Lerp(-RootDepth, lock.lift, SmoothStep(-0.14F, 0.34F, t)) + lock.flick * Power(t, 5);
        return OnForm(Spline(path, ParameterAt(lengths, Clamp01(t))), lift);
    };
    // Locks crowd together at the crown, but lie side by side along a parting.
    const float rootWidth = lock.path.front().y == Crown ? 0.3F : 0.65F;
    const int segments = std::clamp(static_cast<int>(lengths.back() / SegmentLength) + 2, 6, MostSegments);

    hair_.Append(Sheet(2, segments, [&](float u, float v) {
        // More of the segments go to the tip, where the outline curves most.
        const float t = 1 - v * Lerp(0.45F, 1.0F, 3 * v);
        const Vector3 middle = spine(t);
        const Vector3 outward = Outward(middle);
        const Vector3 side = Normalized(Cross(outward, spine(t + 0.03F) - spine(t - 0.03F)));
        const float tip = Power(1 - Square(Clamp01(1 - (1 - t) / lock.taper)), Lerp(0.6F, 1.1F, 2 * lock.taper));
        const float halfWidth = lock.width / 2 * Lerp(rootWidth, 1.0F, SmoothStep(0, 0.35F, t)) * tip;
        const float across = 2 * u - 1;
        // The edges bend down toward the hair below, or the backdrop would show under a lock that is seen from the
        // side.
        const float bend = Square(halfWidth) / (2 * DomeRadius)
            + (0.002F + 0.7F * std::max(lock.lift, 0.0F)) * tip * SmoothStep(0, 0.25F, t);
        const float ridge = across == 0 ? halfWidth * 0.1F : -bend;
        const Vector3 position = middle + side * (across * halfWidth) + outward * ridge;
        return Vertex{position, strands_.Uv({across, position.y}),
                      Normalized(Outward(position) + side * (across * 0.15F))};
    }));
}

void Hairdresser::AddPair(Lock lock)
{
    Add(lock);
    for (Vector2& point : lock.path)
        point.x = -point.x;
    Add(lock);
}

void Hairdresser::AddBun(Vector3 centre, Vector3 radii)
{
    constexpr int coils = 8;
    for (int coil = 0; coil < coils; ++coil) {
        hair_.Append(Sheet(2, 7, [&](float u, float v) {
            const float angle = 2 * Pi * (static_cast<float>(coil) + u + 1.6F * v) / coils;
            const float polar = Pi * Lerp(0.8F, 0.0F, v);
            const Vector3 direction{std::sin(polar) * std::sin(angle), std::cos(polar),
                                    std::sin(polar) * std::cos(angle)};
            const Vector2 uv = strands_.Uv({2 * u - 1, Lerp(0.0F, CrownHeight, v)});
            return Vertex{centre + Scale(direction, radii), uv, direction};
        }));
    }
}

} // namespace velmo::presets

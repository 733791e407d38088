/*
 * Turns a character's hairstyle into a mesh. BuildHair picks one function per style; each sets up
 * a Hairdresser with a form, lays a dark underlayer, then adds locks whose lift decides which of
 * them lies on top. Azimuths are positive toward the left ear, so AddPair serves both sides, while
 * single Add calls make the uneven fringes and partings. Things worn in the hair are appended to a
 * copy of the finished mesh and coloured from the same atlas.
 */
#include "tools/presets/figure/hairstyles.h"

#include "platform/base/quaternion.h"
#include "tools/presets/figure/hairdresser.h"
#include "tools/presets/modelling/curve.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

constexpr float Crown = Hairdresser::Crown;
/// Neighbouring locks lie this far above one another, so that each shows its edge.
constexpr float Layer = 0.003F;

/// The hem of an underlayer that leaves the ears free.
const std::vector CloseCrop{0.078F, 0.074F, 0.05F, 0.002F, -0.04F, -0.07F, -0.074F, -0.075F};

/// Hair that is cut close at the nape.
HairForm ShortForm(float volume)
{
    // The form narrows to 0.67 of the dome's width at the nape. `lowest` also scales the steps of
    // the fall: they are spread over the 0.105 from TempleHeight down to -0.085.
    return {volume, {1, 0.96F, 0.85F, 0.67F}, -0.085F};
}

/// A lock that falls from the crown and turns aside by `sweep` degrees toward its tip.
Points Falling(float azimuth, float tipHeight, float sweep = 0)
{
    // A tip at 0.022 puts the middle point at 0.099, one at -0.13 puts it at 0.024.
    const float middle = Lerp(0.135F, tipHeight, tipHeight > 0 ? 0.32F : 0.42F);
    // Only a fifth of the turn is done by the middle point: Falling(50, -0.02F, 9) passes 50, 51.8
    // and 59 degrees.
    return {{azimuth, Crown}, {azimuth + sweep * 0.2F, middle}, {azimuth + sweep, tipHeight}};
}

// Even locks are raised by Layer and odd ones are not, so no two neighbours in a row lie equally
// high.
float Alternate(int index)
{
    return index % 2 == 0 ? Layer : 0;
}

Mesh Bob(const Character& character, Atlas& atlas)
{
    Hairdresser hair({0.02F, {1, 1.02F, 1.03F, 1.01F, 0.93F, 0.76F}, -0.13F}, character.hair, atlas);
    // At the back the hem ends at -0.122, above the tips of the locks at -0.13, so that the dark
    // layer does not show beneath them.
    hair.AddUnderlayer({0.06F, 0.06F, 0.02F, -0.115F, -0.122F, -0.122F, -0.122F, -0.122F});
    for (int i = 0; i < 7; ++i)
        hair.AddPair({Falling(74 + 16.3F * static_cast<float>(i), -0.13F, -5), 0.056F, Alternate(i), -0.004F, 0.1F});
    hair.AddPair({Falling(60, -0.118F, -8), 0.04F, Layer, -0.016F, 0.25F});
    hair.AddPair({{{44, Crown}, {49, 0.07F}, {52, 0}, {47, -0.07F}}, 0.028F, 2 * Layer, -0.022F, 0.4F});
    hair.Add({Falling(-34, 0.014F, -7), 0.04F, Layer, -0.006F, 0.24F});
    hair.Add({Falling(-20, 0.022F, -4), 0.04F, 0, -0.003F, 0.2F});
    hair.Add({Falling(-5, 0.016F, -3), 0.044F, Layer, -0.006F, 0.2F});
    hair.Add({Falling(7, 0.012F, -3), 0.02F, 0, -0.004F, 0.35F});
    hair.Add({Falling(19, 0.022F, 3), 0.042F, Layer, -0.006F, 0.2F});
    hair.Add({Falling(34, 0.016F, 6), 0.04F, 0, -0.003F, 0.24F});

    // Hair() gives a const reference, so the clips go into a copy.
    Mesh mesh = hair.Hair();
    for (const float height : {0.046F, 0.034F}) {
        // Both clips sit on the left. The middle lift of 0.008 clears the front lock there, which
        // is raised by 2 * Layer, or 0.006.
        const std::vector clip{hair.At(40, height + 0.008F, 0.005F), hair.At(49, height + 0.005F, 0.008F),
                               hair.At(58, height, 0.006F)};
        mesh.Append(Tube(clip, {0, 0.003F, 0.003F, 0.003F, 0.003F, 0.003F, 0}, atlas.Plain(Rgb(0xF6DC8A)), 5, 6));
    }
    return mesh;
}

Mesh Tousled(const Character& character, Atlas& atlas)
{
    Hairdresser hair(ShortForm(0.018F), character.hair, atlas);
    hair.AddUnderlayer(CloseCrop);
    for (int i = 0; i < 4; ++i)
        hair.AddPair({Falling(112 + 20 * static_cast<float>(i), -0.086F, 5), 0.054F, Alternate(i), -0.002F, 0.2F});
    // A shorter tier over the one before: its lifts are 0.006 and 0.003, against 0.003 and 0
    // below.
    for (int i = 0; i < 5; ++i) {
        const float tip = i % 2 == 0 ? 0.025F : -0.005F;
        hair.AddPair({Falling(68 + 24 * static_cast<float>(i), tip, 12), 0.06F, Layer + Alternate(i), 0.005F, 0.36F});
    }
    hair.AddPair({Falling(73, -0.052F, -1), 0.036F, 0, -0.006F, 0.3F});
    hair.AddPair({Falling(90, -0.018F, 4), 0.05F, 0, 0.004F, 0.3F});
    hair.AddPair({Falling(50, -0.02F, 9), 0.042F, Layer, -0.009F, 0.36F});
    hair.Add({Falling(-26, 0.014F, -17), 0.048F, 0, -0.002F, 0.36F});
    hair.Add({Falling(-9, 0.02F, -17), 0.048F, Layer, -0.002F, 0.34F});
    hair.Add({Falling(9, 0.002F, -14), 0.046F, 2 * Layer, -0.009F, 0.4F});
    hair.Add({Falling(21, 0.022F, -10), 0.036F, 0, -0.002F, 0.34F});
    hair.Add({Falling(30, 0.018F, 9), 0.046F, Layer, -0.002F, 0.34F});
    hair.Add({Falling(-35, 0.06F, -30), 0.052F, 1.5F * Layer, 0.007F, 0.5F});
    hair.Add({Falling(38, 0.066F, 28), 0.048F, 1.5F * Layer, 0.007F, 0.5F});
    return hair.Hair();
}

Mesh Long(const Character& character, Atlas& atlas)
{
    Hairdresser hair({0.017F, {1, 1.02F, 1, 1.02F, 1.06F, 0.98F}, -0.32F}, character.hair, atlas);
    hair.AddUnderlayer({0.085F, 0.07F, 0.03F, -0.08F, -0.18F, -0.27F, -0.28F, -0.28F});
    for (int i = 0; i < 7; ++i) {
        const float azimuth = 84 + 15 * static_cast<float>(i);
        // The side locks are led backward as they fall: the first goes from 84 to 122 degrees, the
        // sixth from 159 to 162. For the last, at 174, the other term is only 170, and max keeps
        // it from turning forward.
        const float back = std::max(azimuth, 122 + 8 * static_cast<float>(i));
        hair.AddPair({{{azimuth, Crown}, {azimuth, 0.03F}, {Lerp(azimuth, back, 0.4F), -0.14F}, {back, -0.32F}},
                      0.056F,
                      Alternate(i),
                      0,
                      0.2F});
    }
    hair.AddPair({{{66, Crown}, {70, 0.04F}, {67, -0.11F}, {42, -0.265F}}, 0.056F, Layer, -0.012F, 0.3F});
    hair.AddPair({Falling(28, 0.09F), 0.07F, -Layer / 2, 0, 0.1F});
    // The parting is above the left eye.
    hair.Add({{{16, 0.094F}, {4, 0.062F}, {-12, 0.038F}, {-30, 0.026F}}, 0.026F, 0, -0.003F});
    // The roots climb along the parting from 0.094 to 0.138. They have to stay below the top of
    // the dome, 0.142 here, because DropAt clamps anything higher to the crown, where the roots
    // would bunch up.
    hair.Add({{{17, 0.108F}, {-12, 0.074F}, {-43, 0.03F}, {-58, -0.05F}}, 0.044F, Layer, -0.01F});
    hair.Add({{{17, 0.124F}, {-20, 0.096F}, {-48, 0.04F}, {-62, -0.075F}}, 0.05F, 2 * Layer, -0.008F});
    hair.Add({{{17, 0.138F}, {-36, 0.12F}, {-60, 0.06F}, {-72, -0.03F}}, 0.055F, 2 * Layer, -0.003F});
    hair.Add({{{15, 0.104F}, {33, 0.068F}, {49, 0.01F}, {53, -0.085F}}, 0.036F, Layer, -0.016F});
    hair.Add({{{15, 0.128F}, {44, 0.098F}, {60, 0.04F}, {66, -0.06F}}, 0.052F, 2 * Layer, -0.004F});
    return hair.Hair();
}

Mesh SideParted(const Character& character, Atlas& atlas)
{
    Hairdresser hair(ShortForm(0.013F), character.hair, atlas);
    hair.AddUnderlayer(CloseCrop);
    for (int i = 0; i < 4; ++i)
        hair.AddPair({Falling(110 + 20 * static_cast<float>(i), -0.08F, 4), 0.056F, Alternate(i), 0, 0.12F});
    hair.AddPair({Falling(74, -0.045F, 3), 0.032F, 0, -0.006F, 0.1F});
    hair.AddPair({Falling(90, -0.014F, 10), 0.054F, Layer, -0.002F, 0.2F});
    hair.AddPair({Falling(30, 0.085F), 0.08F, -Layer / 2, 0, 0.1F});
    // The parting is above the right eye.
    hair.Add({{{-27, 0.082F}, {-14, 0.066F}, {2, 0.046F}, {18, 0.036F}}, 0.028F, Layer, -0.002F, 0.55F});
    // Each lock that crosses to the left starts higher than the one before and is lifted at least
    // as far, so the long ones cover the short.
    hair.Add({{{-29, 0.094F}, {-4, 0.082F}, {24, 0.054F}, {46, 0.026F}}, 0.044F, 2 * Layer, -0.004F, 0.5F});
    hair.Add({{{-32, 0.11F}, {6, 0.106F}, {42, 0.068F}, {66, 0.004F}}, 0.052F, 3 * Layer, -0.008F});
    hair.Add({{{-40, 0.126F}, {24, 0.126F}, {64, 0.09F}, {86, 0.02F}}, 0.058F, 3 * Layer, -0.005F});
    hair.Add({{{-26, 0.088F}, {-48, 0.06F}, {-68, 0.004F}}, 0.038F, Layer, -0.003F});
    hair.Add({{{-30, 0.114F}, {-62, 0.082F}, {-86, 0.02F}}, 0.054F, 2 * Layer, -0.002F});
    return hair.Hair();
}

/// A knitted cap with a turned-up brim and a bobble, worn a little back.
Mesh KnitCap(Color wool, Atlas& atlas)
{
    constexpr int ribs = 44;
    // Radius and height, from the inside of the brim to the top, where a radius of 0 closes the
    // cap.
    const Points outline{{0.112F, 0.004F}, {0.131F, -0.002F}, {0.135F, 0.016F}, {0.13F, 0.036F}, {0.122F, 0.04F},
                         {0.114F, 0.062F}, {0.094F, 0.088F},  {0.064F, 0.107F}, {0.03F, 0.117F}, {0, 0.12F}};
    const Tile tile = atlas.Add(320, 64, {{0, 0}, {1, 1}}, wool);
    // The outline has nine steps, so v = 0.4 is 3.6 steps along, where the brim folds in, and the
    // colour changes there almost at once. Adding or removing a point of the outline shifts the
    // brim away from this number and from the crease shadow at 0.44.
    tile.Gradient({0, 0.4F}, Mix(wool, White, 0.12F), {0, 0.41F}, wool);
    tile.Glow({0.5F, 0.44F}, {9, 0.07F}, Shaded(wool, 0.45F));
    // The count includes the last rib, so one is drawn at u = 0 and one at u = 1, the two edges
    // that meet at the back.
    for (int rib = 0; rib <= ribs; ++rib) {
        const float u = static_cast<float>(rib) / ribs;
        tile.Line({{u, 0}, {u, 1}}, 0.005F, Faded(Shaded(wool, 0.5F), 0.35F));
    }
    Mesh cap = Sheet(36, static_cast<int>(outline.size()) - 1, [&](float u, float v) {
        const auto [radius, height] = Spline(outline, v);
        return Vertex{{-radius * std::sin(2 * Pi * u), height, -radius * std::cos(2 * Pi * u)}, tile.Uv({u, v})};
    });
    cap.Append(Ellipsoid({0, 0.134F, -0.004F}, {0.024F, 0.022F, 0.024F}, atlas.Plain(Rgb(0xFFF6E2)), 12));
    const Quaternion tilt = Quaternion::FromEuler({-17, 0, 0});
    // The bobble is already in the mesh and tips with the cap. The turn comes before the shift, so
    // it is about the cap's own origin; normals are directions and only turn.
    for (Vertex& vertex : cap.vertices) {
        vertex.position = tilt * vertex.position + Vector3{0, 0.042F, -0.008F};
        vertex.normal = tilt * vertex.normal;
    }
    return cap;
}

Mesh WavesUnderCap(const Character& character, Atlas& atlas)
{
    Hairdresser hair({0.014F, {1, 1.04F, 0.98F, 0.88F}, -0.1F}, character.hair, atlas);
    hair.AddUnderlayer({0.065F, 0.065F, 0.04F, -0.02F, -0.06F, -0.075F, -0.08F, -0.08F});
    // The roots start at 0.06, under the cap, rather than at the crown. The azimuth swings by 2
    // degrees, back, and on to 4, which makes the wave, and the flick turns the tips out.
    for (int i = 0; i < 7; ++i) {
        const float azimuth = 70 + 17 * static_cast<float>(i);
        const float tip = i % 2 == 0 ? -0.088F : -0.092F;
        hair.AddPair({{{azimuth, 0.06F}, {azimuth + 2, 0.01F}, {azimuth, -0.045F}, {azimuth + 4, tip}},
                      0.054F,
                      Alternate(i),
                      0.016F,
                      0.2F});
    }
    hair.AddPair({{{48, 0.09F}, {57, 0.03F}, {58, -0.02F}, {50, -0.058F}}, 0.036F, Layer, -0.012F, 0.55F});
    for (int i = 0; i < 5; ++i) {
        const float azimuth = -38 + 19 * static_cast<float>(i);
        const float tip = i % 2 == 0 ? 0.016F : 0.024F;
        hair.Add({{{azimuth, 0.1F}, {azimuth - 3, 0.068F}, {azimuth - 1, 0.042F}, {azimuth + 5, tip}},
                  0.046F,
                  Alternate(i),
                  -0.003F,
                  0.45F});
    }
    Mesh mesh = hair.Hair();
    mesh.Append(KnitCap(Rgb(0xE08A6E), atlas));
    return mesh;
}

Mesh Bun(const Character& character, Atlas& atlas)
{
    Hairdresser hair(ShortForm(0.019F), character.hair, atlas);
    hair.AddUnderlayer(CloseCrop);
    for (int i = 0; i < 4; ++i)
        hair.AddPair({Falling(110 + 20 * static_cast<float>(i), -0.08F, 4), 0.058F, Alternate(i), -0.004F, 0.08F});
    hair.AddPair({Falling(92, -0.022F, 4), 0.056F, 0, -0.008F, 0.1F});

    // Combed back from the middle: this lock and its mirror image share a root and then part, and
    // each of the next two pairs lies one Layer higher.
    hair.AddPair({{{0, Crown}, {5, 0.112F}, {20, 0.07F}, {50, 0.028F}, {82, -0.018F}}, 0.05F, 0, -0.006F, 0.35F});
    hair.AddPair({{{20, Crown}, {28, 0.11F}, {52, 0.056F}, {88, -0.008F}}, 0.054F, Layer, -0.006F, 0.3F});
    hair.AddPair({{{50, Crown}, {58, 0.108F}, {76, 0.056F}, {104, 0}}, 0.056F, 2 * Layer, -0.006F, 0.3F});
    const Vector3 bun{0, 0.142F, -0.062F};
    hair.AddBun(bun, {0.058F, 0.046F, 0.054F});

    Mesh mesh = hair.Hair();
    // The pin reaches from -0.08 to 0.072 across, past the bun's half-width of 0.058, so both ends
    // show.
    const Vector3 bead = bun + Vector3{0.072F, 0.022F, 0.02F};
    mesh.Append(
        Tube({bun + Vector3{-0.08F, 0.006F, 0.02F}, bead}, {0.0015F, 0.003F}, atlas.Plain(Rgb(0x7A4E36)), 5, 1));
    mesh.Append(Ellipsoid(bead, {0.011F, 0.011F, 0.011F}, atlas.Plain(Rgb(0xE0786A)), 10));
    return mesh;
}

} // namespace

Mesh BuildHair(const Character& character, Atlas& atlas)
{
    // A style with no case here gets an empty mesh.
    switch (character.hairstyle) {
    case Hairstyle::Bob: return Bob(character, atlas);
    case Hairstyle::Tousled: return Tousled(character, atlas);
    case Hairstyle::Long: return Long(character, atlas);
    case Hairstyle::SideParted: return SideParted(character, atlas);
    case Hairstyle::WavesUnderCap: return WavesUnderCap(character, atlas);
    case Hairstyle::Bun: return Bun(character, atlas);
    }
    return {};
}

// These are the styles whose underlayer is CloseCrop. If a style's hem is changed to cover or bare
// the ears, this list has to change with it.
bool ShowsEars(Hairstyle style)
{
    return style == Hairstyle::Tousled || style == Hairstyle::SideParted || style == Hairstyle::Bun;
}

} // namespace velmo::presets

#include "tools/presets/figure/hairstyles.h"

#include "tools/presets/figure/hairdresser.h"
#include "tools/presets/modelling/curve.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

constexpr float Crown = Hairdresser::Crown;
/// Neighbouring locks lie this far above one another, so that each shows its edge.
constexpr float Layer = 0.003F;

/// Hair that is cut close at the nape.
HairForm ShortForm(float volume)
{
    return {volume, {1, 0.98F, 0.9F, 0.74F}, -0.085F};
}

/// A lock that falls from the crown and turns aside by `sweep` degrees toward its tip.
Points Falling(float azimuth, float tipHeight, float sweep = 0)
{
    const float middle = Lerp(0.135F, tipHeight, tipHeight > 0 ? 0.32F : 0.42F);
    return {{azimuth, Crown}, {azimuth + sweep * 0.2F, middle}, {azimuth + sweep, tipHeight}};
}

float Alternate(int index)
{
    return index % 2 == 0 ? Layer : 0;
}

Mesh Bob(const Character& character, Atlas& atlas)
{
    Hairdresser hair({0.019F, {1, 1.03F, 1.04F, 0.99F, 0.84F}, -0.125F}, character.hair, atlas);
    hair.AddUnderlayer({0.07F, 0.07F, 0.05F, -0.09F, -0.11F, -0.11F, -0.11F, -0.11F});
    for (int i = 0; i < 7; ++i) {
        const float azimuth = 76 + 16 * static_cast<float>(i);
        hair.AddPair({Falling(azimuth, -0.126F, -5), 0.054F, Alternate(i), -0.006F, 0.22F});
    }
    hair.AddPair({Falling(60, -0.108F, -4), 0.036F, 2 * Layer, -0.016F, 0.4F});
    hair.Add({Falling(-42, 0.006F, -10), 0.04F, Layer, -0.004F});
    hair.Add({Falling(-24, 0.026F, -7), 0.046F, 0, -0.002F, 0.32F});
    hair.Add({Falling(-6, 0.022F, -4), 0.046F, Layer, -0.004F, 0.32F});
    hair.Add({Falling(9, 0.024F, -2), 0.03F, 0, -0.002F, 0.35F});
    hair.Add({Falling(24, 0.028F, 6), 0.044F, Layer, -0.004F, 0.32F});
    hair.Add({Falling(42, 0.008F, 10), 0.04F, 0, -0.002F});

    Mesh mesh = hair.Hair();
    for (const float height : {0.05F, 0.036F}) {
        const std::vector clip{hair.At(44, height + 0.006F, 0.01F), hair.At(54, height + 0.004F, 0.013F),
                               hair.At(64, height, 0.012F)};
        mesh.Append(Tube(clip, {0.001F, 0.0036F, 0.0036F, 0.0036F, 0.001F}, atlas.Plain(Rgb(0xF6DC8A)), 5, 6));
    }
    return mesh;
}

Mesh Tousled(const Character& character, Atlas& atlas)
{
    Hairdresser hair(ShortForm(0.017F), character.hair, atlas);
    hair.AddUnderlayer({0.07F, 0.07F, 0.05F, 0.01F, -0.01F, -0.06F, -0.075F, -0.08F});
    for (int i = 0; i < 4; ++i)
        hair.AddPair({Falling(116 + 18 * static_cast<float>(i), -0.092F, 6), 0.052F, Alternate(i), 0.008F, 0.3F});
    for (int i = 0; i < 6; ++i) {
        const float tip = i % 2 == 0 ? 0.03F : 0.005F;
        hair.AddPair({Falling(62 + 21 * static_cast<float>(i), tip, 12), 0.056F, 2 * Layer + Alternate(i), 0.012F});
    }
    hair.AddPair({Falling(74, -0.05F, -2), 0.034F, 0, -0.008F});
    hair.AddPair({Falling(92, -0.012F, 4), 0.046F, Layer, 0.006F});
    hair.AddPair({Falling(52, -0.008F, 9), 0.04F, Layer, -0.003F});
    hair.Add({Falling(-26, 0.026F, -16), 0.048F, 0, 0.002F});
    hair.Add({Falling(-8, 0.024F, -16), 0.048F, Layer, 0.002F});
    hair.Add({Falling(10, 0.008F, -15), 0.046F, 2 * Layer, -0.004F});
    hair.Add({Falling(22, 0.036F, -8), 0.034F, 0, 0});
    hair.Add({Falling(33, 0.028F, 9), 0.044F, Layer, 0.003F});
    hair.Add({Falling(-30, 0.085F, -25), 0.05F, 3 * Layer, 0.012F, 0.6F});
    hair.Add({Falling(30, 0.095F, 25), 0.045F, 3 * Layer, 0.012F, 0.6F});
    return hair.Hair();
}

Mesh Long(const Character& character, Atlas& atlas)
{
    Hairdresser hair({0.016F, {1, 1.02F, 1.02F, 1.05F, 1.08F, 1.02F}, -0.34F}, character.hair, atlas);
    hair.AddUnderlayer({0.085F, 0.075F, 0.04F, -0.06F, -0.16F, -0.28F, -0.3F, -0.3F});
    for (int i = 0; i < 7; ++i) {
        const float azimuth = 84 + 15 * static_cast<float>(i);
        const float back = std::max(azimuth, 122 + 8 * static_cast<float>(i));
        hair.AddPair({{{azimuth, Crown}, {azimuth, 0.03F}, {Lerp(azimuth, back, 0.4F), -0.14F}, {back, -0.34F}},
                      0.056F,
                      Alternate(i),
                      0,
                      0.25F});
    }
    hair.AddPair({{{60, Crown}, {68, 0.04F}, {68, -0.11F}, {44, -0.28F}}, 0.048F, Layer, 0, 0.35F});
    // The parting is above the left eye.
    hair.Add({{{16, 0.098F}, {-8, 0.066F}, {-44, 0.03F}, {-66, -0.05F}}, 0.04F, 0, -0.002F});
    hair.Add({{{16, 0.116F}, {-16, 0.092F}, {-48, 0.05F}, {-72, -0.03F}}, 0.05F, Layer, 0.002F});
    hair.Add({{{16, 0.134F}, {-30, 0.116F}, {-60, 0.07F}, {-78, -0.01F}}, 0.055F, 2 * Layer, 0});
    hair.Add({{{14, 0.098F}, {34, 0.07F}, {53, 0.02F}, {62, -0.07F}}, 0.036F, Layer, -0.008F});
    hair.Add({{{14, 0.122F}, {44, 0.096F}, {62, 0.04F}, {72, -0.04F}}, 0.05F, 2 * Layer, 0});
    return hair.Hair();
}

Mesh SideParted(const Character& character, Atlas& atlas)
{
    Hairdresser hair(ShortForm(0.012F), character.hair, atlas);
    hair.AddUnderlayer({0.08F, 0.078F, 0.06F, 0.01F, -0.005F, -0.055F, -0.07F, -0.075F});
    for (int i = 0; i < 4; ++i)
        hair.AddPair({Falling(116 + 18 * static_cast<float>(i), -0.08F, 4), 0.054F, Alternate(i), 0, 0.22F});
    hair.AddPair({Falling(76, -0.042F, 2), 0.03F, 0, -0.006F, 0.15F});
    hair.AddPair({Falling(92, -0.012F, 12), 0.05F, Layer, 0, 0.3F});
    // The parting is above the right eye.
    hair.Add({{{-32, 0.08F}, {-4, 0.078F}, {34, 0.064F}, {74, 0.02F}}, 0.04F, 2 * Layer, -0.003F});
    hair.Add({{{-33, 0.094F}, {0, 0.102F}, {44, 0.084F}, {84, 0.03F}}, 0.048F, 4 * Layer, -0.004F});
    hair.Add({{{-38, 0.11F}, {4, 0.122F}, {60, 0.104F}, {98, 0.04F}}, 0.052F, 4 * Layer, -0.004F});
    hair.Add({{{-50, 0.124F}, {20, 0.134F}, {88, 0.116F}, {116, 0.05F}}, 0.052F, 3 * Layer, -0.002F});
    hair.Add({{{-30, 0.084F}, {-52, 0.06F}, {-80, 0.012F}}, 0.036F, 2 * Layer, 0});
    hair.Add({{{-34, 0.106F}, {-64, 0.082F}, {-96, 0.026F}}, 0.048F, 3 * Layer, 0});
    hair.Add({{{-46, 0.124F}, {-86, 0.1F}, {-114, 0.04F}}, 0.05F, 2 * Layer, 0});
    return hair.Hair();
}

Mesh Curls(const Character& character, Atlas& atlas)
{
    Hairdresser hair(ShortForm(0.014F), character.hair, atlas);
    hair.AddUnderlayer({0.07F, 0.07F, 0.05F, 0.01F, -0.01F, -0.06F, -0.075F, -0.08F});
    struct Row {
        float height;
        float firstAzimuth;
        float lastAzimuth;
        int count;
        float radius;
    };
    for (const Row& row :
         {Row{0.136F, 60, 300, 3, 0.046F}, Row{0.11F, 0, 315, 8, 0.042F}, Row{0.07F, -42, 42, 4, 0.029F},
          Row{0.058F, 68, 292, 7, 0.041F}, Row{0.008F, 82, 278, 6, 0.037F}, Row{-0.045F, 118, 242, 4, 0.04F}}) {
        for (int i = 0; i < row.count; ++i) {
            const float azimuth =
                Lerp(row.firstAzimuth, row.lastAzimuth, static_cast<float>(i) / static_cast<float>(row.count - 1));
            const float radius = row.radius * (1 + 0.08F * std::sin(azimuth));
            hair.AddPuff(hair.At(azimuth, row.height, -0.008F), {radius, radius, radius}, 9);
        }
    }
    return hair.Hair();
}

Mesh Bun(const Character& character, Atlas& atlas)
{
    Hairdresser hair(ShortForm(0.015F), character.hair, atlas);
    hair.AddUnderlayer({0.088F, 0.078F, 0.05F, 0.005F, -0.01F, -0.055F, -0.07F, -0.075F});
    hair.AddPair({{{-2, 0.088F}, {30, 0.07F}, {66, 0.022F}, {104, -0.012F}}, 0.04F, 2 * Layer, 0});
    hair.AddPair({{{-2, 0.106F}, {40, 0.094F}, {80, 0.048F}, {124, 0.015F}}, 0.05F, 3 * Layer, 0});
    hair.AddPair({{{-2, 0.122F}, {52, 0.114F}, {98, 0.08F}, {144, 0.05F}}, 0.052F, 2 * Layer, 0});
    hair.AddPair({{{0, 0.134F}, {70, 0.13F}, {120, 0.11F}, {165, 0.085F}}, 0.05F, Layer, 0});
    for (int i = 0; i < 4; ++i)
        hair.AddPair({Falling(114 + 19 * static_cast<float>(i), -0.078F, 8), 0.056F, Alternate(i) / 2, 0, 0.18F});
    const Vector3 bun{0, 0.148F, -0.062F};
    hair.AddPuff(bun, {0.056F, 0.046F, 0.052F}, 14);

    Mesh mesh = hair.Hair();
    const Vector3 bead = bun + Vector3{0.07F, 0.024F, 0.02F};
    mesh.Append(
        Tube({bun + Vector3{-0.085F, -0.008F, 0.02F}, bead}, {0.0015F, 0.003F}, atlas.Plain(Rgb(0x7A4E36)), 5, 1));
    mesh.Append(Ellipsoid(bead, {0.011F, 0.011F, 0.011F}, atlas.Plain(Rgb(0xE0786A)), 8));
    return mesh;
}

} // namespace

Mesh BuildHair(const Character& character, Atlas& atlas)
{
    switch (character.hairstyle) {
    case Hairstyle::Bob: return Bob(character, atlas);
    case Hairstyle::Tousled: return Tousled(character, atlas);
    case Hairstyle::Long: return Long(character, atlas);
    case Hairstyle::SideParted: return SideParted(character, atlas);
    case Hairstyle::Curls: return Curls(character, atlas);
    case Hairstyle::Bun: return Bun(character, atlas);
    }
    return {};
}

} // namespace velmo::presets

/*
 * Draws the details of clothes into texture tiles, from seams and patches to ribbing, shading and
 * blossoms. The larger functions are built from the smaller ones, which end in single drawing
 * calls on a Tile, so the order of the calls decides what lies on top.
 */
#include "tools/presets/figure/needlework.h"

#include "tools/presets/modelling/curve.h"

namespace velmo::presets {

Points Flipped(Points points)
{
    for (Vector2& point : points)
        point.x = -point.x;
    return points;
}

void Seam(const Tile& tile, const Points& line, Color cloth)
{
    tile.Line(line, SeamWidth, Shaded(cloth, 0.4F));
}

void Patch(const Tile& tile, Points outline, Color color)
{
    // The shadow is drawn first, 0.004 lower, so that the cloth leaves only its lower edge in
    // view. The outline needs at least one point, because its first is repeated at the end to
    // bring the seam full circle.
    Points shadow = outline;
    for (Vector2& point : shadow)
        point.y -= 0.004F;
    tile.Shape(shadow, ClothShadow);
    tile.Shape(outline, color);
    outline.push_back(outline.front());
    Seam(tile, outline, color);
}

void PatchPair(const Tile& tile, const Points& outline, Color color)
{
    Patch(tile, outline, color);
    Patch(tile, Flipped(outline), color);
}

Points Cornered(const Points& corners)
{
    Points outline;
    // A triangle becomes six points: A, A, B, B, C, C.
    for (const Vector2 corner : corners)
        outline.insert(outline.end(), 2, corner);
    return outline;
}

void Band(const Tile& tile, float from, float to, Color color)
{
    tile.Polygons({{{-1, from}, {1, from}, {1, to}, {-1, to}}}, color);
}

void Hoop(const Tile& sleeve, float from, float to, Color color)
{
    sleeve.Polygons({{{from, -2}, {to, -2}, {to, 2}, {from, 2}}}, color);
}

void Ribbing(const Tailor::Top& top, const Tile& sleeve, Color cloth)
{
    for (const Tile& tile : {top.front, top.back})
        Band(tile, 0, Tailor::HemHeight + 0.03F, Shaded(cloth, 0.15F));
    Hoop(sleeve, Tailor::SleeveLength - 0.035F, 1, Shaded(cloth, 0.15F));
}

void ShadeFlanks(const Tailor::Top& top, const Tile& sleeve)
{
    sleeve.Glow({0.17F, 0.95F}, {0.2F, 0.45F}, Faded(ClothShadow, 0.3F));
    for (const float side : {-1.0F, 1.0F})
        top.front.Glow({side * 0.125F, 1.02F}, {0.04F, 0.17F}, Faded(ClothShadow, 0.3F));
}

void Blossom(const Tile& tile, Vector2 centre, Color color)
{
    constexpr int petals = 5;
    constexpr float radius = 0.0042F;
    // The petals' centres lie 0.0063 from the middle and 0.0074 apart, less than a petal's width
    // of 0.0084, so neighbours overlap while a small gap stays open in the middle.
    for (int petal = 0; petal < petals; ++petal) {
        const float angle = 2 * Pi * static_cast<float>(petal) / petals;
        tile.Oval(centre + Vector2{std::sin(angle), std::cos(angle)} * (1.5F * radius), {radius, radius}, color);
    }
}

} // namespace velmo::presets

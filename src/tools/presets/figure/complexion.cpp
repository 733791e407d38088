/*
 * Paints one front view of the face into the atlas, in the head's own metres, so that Face can
 * look up a skin vertex by its x and y. PaintComplexion lays blush, nose, freckles and wrinkles
 * over plain skin, then the shadow of the hair, then the plain sides. Later strokes cover earlier
 * ones, so that order matters. The hair has to come in head coordinates too, before OnBody is
 * applied to it.
 */
#include "tools/presets/figure/complexion.h"

#include "tools/presets/figure/head_shape.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

constexpr Color Rouge = Rgb(0xFF9490);

void PaintHairShadow(const Tile& tile, const Mesh& hair, Color shadow)
{
    constexpr float nearestShadowless = 0.02F;
    std::vector<Points> shapes;
    for (const auto& triangle : hair.triangles) {
        Points shape;
        for (const int index : triangle) {
            // Only hair in front of this depth casts a shadow, moved down 6 mm and slightly
            // inward. A triangle with even one corner behind it comes up short and is dropped
            // below.
            if (const Vector3 p = hair.vertices[index].position; p.z > nearestShadowless)
                shape.push_back({p.x * 0.98F, p.y - 0.006F});
        }
        if (shape.size() < triangle.size())
            continue;
        // Overlapping shapes that wind opposite ways would cancel.
        const Vector2 a = shape[1] - shape[0];
        const Vector2 b = shape[2] - shape[0];
        if (a.x * b.y > a.y * b.x)
            shapes.push_back(shape);
    }
    // One call for all shapes keeps the shadow even; painting each triangle by itself would darken
    // every overlap again.
    tile.Polygons(shapes, Faded(shadow, 0.6F));
}

void PaintFreckles(const Tile& tile, float side, Color color)
{
    for (const Vector2 spot :
         Points{{0.034F, -0.058F}, {0.043F, -0.064F}, {0.05F, -0.058F}, {0.058F, -0.065F}, {0.065F, -0.059F}})
        tile.Oval({side * spot.x, spot.y}, {0.0012F, 0.0012F}, color);
}

void PaintWrinkles(const Tile& tile, float side, Color color)
{
    constexpr float width = 0.0013F;
    tile.Line({{side * 0.021F, -0.064F}, {side * 0.029F, -0.072F}, {side * 0.032F, -0.083F}}, width, color);
    tile.Line({{side * 0.073F, -0.029F}, {side * 0.081F, -0.033F}}, width, color);
    tile.Line({{side * 0.074F, -0.024F}, {side * 0.083F, -0.024F}}, width, color);
    // Both sides start this line at x = 0, so the two calls join into one crease across the
    // forehead.
    tile.Line({{0, 0.043F}, {side * 0.012F, 0.0425F}, {side * 0.024F, 0.04F}}, width, Faded(color, color.a / 2));
}

} // namespace

Color SkinShadow(Color skin)
{
    return Multiply(skin, Rgb(0xEDCBC4));
}

Tile PaintComplexion(const FaceLook& look, const Mesh& hair, Atlas& atlas)
{

    const Color shadow = SkinShadow(look.skin);
    // Multiplying by the skin lets the blush follow its tone, where a fixed pink would not.
    const Color rouge = Multiply(look.skin, Rouge);
    const Color line = Shaded(look.skin, 0.55F);
    // 352 pixels over 0.23 m is about 1.5 pixels per millimetre, so a wrinkle 1.3 mm wide covers
    // two pixels.
    const Tile tile = atlas.Add(352, 384, {{-0.115F, -0.13F}, {0.115F, 0.12F}}, look.skin);
    for (const float side : {-1.0F, 1.0F}) {
        tile.Glow({side * 0.058F, -0.058F}, {0.032F, 0.02F}, Faded(rouge, 0.75F * look.blush));
        tile.Glow({side * 0.009F, NoseHeight + 0.001F}, {0.0055F, 0.012F}, Faded(shadow, 0.4F));
        if (look.freckles)
            PaintFreckles(tile, side, Faded(line, 0.8F));
        if (look.wrinkles)
            PaintWrinkles(tile, side, Faded(line, 0.7F));
    }

    // The nostrils spread with the nose: one that stands out 0.02 m gets them 8.4 mm from the
    // middle.
    const float nostril = look.nose * 0.42F;
    tile.Glow({0, NoseHeight}, {0.012F, 0.009F}, Faded(shadow, 0.35F));
    tile.Line(Symmetric({{nostril, NoseHeight - 0.0032F}, {0, NoseHeight - 0.0048F}}), 0.0015F, Faded(line, 0.65F));
    tile.Glow({-0.001F, NoseHeight + 0.004F}, {0.003F, 0.004F}, Faded(White, 0.45F));
    tile.Glow({0, MouthHeight - 0.005F}, {0.013F, 0.005F}, Faded(rouge, look.blush));
    PaintHairShadow(tile, hair, shadow);
    // The sides of the head show only the outermost pixels, drawn out long, so those are kept plain.
    for (const float side : {-1.0F, 1.0F})
        tile.Gradient({side * 0.085F, 0}, Faded(look.skin, 0), {side * 0.098F, 0}, Mix(look.skin, shadow, 0.2F));
    return tile;
}

} // namespace velmo::presets

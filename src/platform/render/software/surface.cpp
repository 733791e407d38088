/*
 * Works out once for a triangle what its shading needs at every point: how texture coordinates,
 * light and depth change across it, which mip levels fit its size, and its tinted colours. The
 * inline steps in the class then only evaluate and combine these, and call `WithExtras` just for
 * vertex colours and glow.
 */
#include "platform/render/software/surface.h"

namespace velmo::software {

namespace {

constexpr Floats WithoutAlpha{1, 1, 1, 0};

} // namespace

Surface::Surface(const Triangle& triangle, Vector2 origin)
{
    const auto [a, b, c] = triangle.corners;
    const Coat& coat = *triangle.coat;
    const Material& material = *coat.material;
    const float area = SignedArea(a->point, b->point, c->point);
    firstCorner_ = a->point - origin;

    const auto valuesAt = [&](const DrawList::Corner* corner) {
        // Texture coordinates change evenly on the screen only when multiplied by `inverseW`;
        // `ValuesAt` divides it out again. Midway between u = 0 with 1 and u = 1 with 0.5, that
        // gives 0.25 / 0.75, a third. The light's sign follows the winding, so the two sides of a
        // triangle are lit oppositely.
        return Floats{(corner->uv.x * material.uvScale.x + material.uvOffset.x) * corner->inverseW,
                      (corner->uv.y * material.uvScale.y + material.uvOffset.y) * corner->inverseW,
                      area < 0 ? corner->light : -corner->light, corner->inverseW};
    };
    values_ = {triangle, valuesAt(a), valuesAt(b), valuesAt(c)};

    // However hard a material wants the edge of its shade, it is never sharper than a pixel.
    const float blur = (std::abs(values_.perX[Lightness]) + std::abs(values_.perY[Lightness])) / 2 + 0.001F;
    // Maps the light so that the blurred edge runs from 0 to 1. With a shade end of 0.4, a lit
    // start of 0.6 and a blur of 0.05, light 0.35 becomes 0 and 0.65 becomes 1. The blur must be
    // taken from the slopes before they are scaled.
    const Floats scale{1, 1, 1 / (material.litStart - material.shadeEnd + 2 * blur), 1};
    values_.start = (values_.start - Floats{0, 0, material.shadeEnd - blur, 0}) * scale;
    values_.perX *= scale;
    values_.perY *= scale;

    // The share of the texture that one pixel covers. A triangle without area gives infinity or
    // NaN, for which `LevelFor` falls back to its last level.
    const float areaPerPixel =
        std::abs(SignedArea(a->uv, b->uv, c->uv) * material.uvScale.x * material.uvScale.y / area);
    const auto levelOf = [&](const MipChain* texture) { return texture ? &texture->LevelFor(areaPerPixel) : nullptr; };
    litTexture_ = levelOf(coat.lit);
    // Equal pointers tell `Shade` to use the lit texel again instead of sampling twice.
    shadeTexture_ = coat.shade == coat.lit ? litTexture_ : levelOf(coat.shade);
    glowTexture_ = levelOf(coat.glow);

    const Floats tint = ToLanes(coat.tint);
    lit_ = ToLanes(material.lit.color) * tint;
    shade_ = ToLanes(material.shade.color) * tint * WithoutAlpha;
    glow_ = ToLanes(material.glow.color) * tint * WithoutAlpha;

    const bool colored =
        material.usesVertexColors && (a->color != Color{} || b->color != Color{} || c->color != Color{});
    hasExtras_ = colored || material.Glows();
    colors_.start = ToLanes({});
    if (colored)
        colors_ = {triangle, ToLanes(a->color), ToLanes(b->color), ToLanes(c->color)};
}

Floats Surface::WithExtras(Floats color, Vector2 point, Floats values) const
{
    // The glow is added after the vertex colours, so they do not dim it.
    color =
        color * colors_.At(point.x - firstCorner_.x, point.y - firstCorner_.y) + glow_ * Sample(glowTexture_, values);
    // `Pack` needs this range, and a sum with glow can exceed it. Vertex colours can also fall
    // below 0 where a pixel's centre lies outside the triangle.
    return Min(Max(color, Floats{}), All(255.0F));
}

} // namespace velmo::software

#pragma once

#include "platform/base/bytes.h"
#include "platform/base/color.h"
#include "platform/base/vector.h"

#include <memory>
#include <string>

namespace velmo {

/// A PNG or JPEG picture on a surface. It stays encoded until something draws it.
struct Texture {
    enum class Wrap { Repeat, Mirror, Clamp };

    /// For the error when the picture cannot be decoded.
    std::string name;
    std::shared_ptr<const Bytes> file;
    Wrap wrapU = Wrap::Repeat;
    Wrap wrapV = Wrap::Repeat;
};

/// A colour, multiplied by a texture where there is one.
struct Paint {
    Color color;
    std::shared_ptr<const Texture> texture;
};

/// A toon surface: one paint on the side towards the light, another on the side away from it.
struct Material {
    /// In drawing order.
    enum class Alpha { Opaque, Cutout, Blend };
    enum class Cull { None, Front, Back };

    /// Its alpha is the surface's.
    Paint lit;
    Paint shade;
    /// Added on both sides.
    Paint glow{{0, 0, 0, 1}};
    /// The shade gives way to the lit paint between these cosines of the angle to the light.
    float shadeEnd = -0.1F;
    float litStart = 0.4F;

    Vector2 uvScale{1, 1};
    Vector2 uvOffset;
    bool usesVertexColors = true;

    Alpha alpha = Alpha::Opaque;
    float cutoff = 0.5F;
    bool blendWritesDepth = false;
    /// Among the blended surfaces of one avatar, lower numbers are drawn first.
    int order = 0;
    Cull cull = Cull::Back;

    bool Glows() const { return glow.color.r + glow.color.g + glow.color.b > 0; }

    /// Sets the lit paint, and the shade to a gently darker, warmer one.
    void SetPaint(const Paint& paint)
    {
        lit = shade = paint;
        shade.color = {paint.color.r * 0.84F, paint.color.g * 0.78F, paint.color.b * 0.8F, paint.color.a};
    }

    /// Sets the paint of a physically based surface, as near as a toon surface comes; `metallic` and `roughness` lie
    /// in 0 to 1. It is lit fully where it faces the light and falls off evenly, as the light's cosine does, to a shade
    /// that holds the light from all around. A metal takes in less of that, so its shade is darker, and the smoother
    /// it is, the nearer to the light its bright part gathers.
    void SetPhysicalPaint(const Paint& paint, float metallic, float roughness)
    {
        constexpr float DielectricFill = 0.45F;
        constexpr float MetalFill = 0.2F;
        constexpr float SmoothestMetalEdge = 0.85F;
        metallic = std::clamp(metallic, 0.0F, 1.0F);
        const float fill = DielectricFill + (MetalFill - DielectricFill) * metallic;
        lit = shade = paint;
        shade.color = {paint.color.r * fill, paint.color.g * fill, paint.color.b * fill, paint.color.a};
        shadeEnd = SmoothestMetalEdge * metallic * (1 - std::clamp(roughness, 0.0F, 1.0F));
        litStart = 1;
    }
};

} // namespace velmo

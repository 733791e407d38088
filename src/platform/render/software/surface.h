#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/software/mip_chain.h"

namespace velmo::software {

/// A batch's material, with its textures decoded. A texture that takes no part is null.
struct Coat {
    const Material* material = nullptr;
    Color tint;
    const MipChain* lit = nullptr;
    const MipChain* shade = nullptr;
    const MipChain* glow = nullptr;
};

struct Triangle {
    std::array<const DrawList::Corner*, 3> corners{};
    const Coat* coat = nullptr;
};

/// A value that changes evenly across a triangle, at points measured from its first corner.
template <class T>
struct Slope {
    T start{};
    T perX{};
    T perY{};

    Slope() = default;
    Slope(const Triangle& triangle, T a, T b, T c)
        : start(a)
    {
        const Vector2 ab = triangle.corners[1]->point - triangle.corners[0]->point;
        const Vector2 ac = triangle.corners[2]->point - triangle.corners[0]->point;
        const float perArea = 1 / SignedArea({}, ab, ac);
        perX = ((b - a) * ac.y - (c - a) * ab.y) * perArea;
        perY = ((c - a) * ab.x - (b - a) * ac.x) * perArea;
    }

    template <class Coordinate>
    auto At(Coordinate x, Coordinate y) const
    {
        return start + perY * y + perX * x;
    }
};

/// The toon shading of one triangle.
class Surface {
public:
    /// Points are measured in pixels from `origin`.
    Surface(const Triangle& triangle, Vector2 origin);

    /// The colour with straight alpha, within 0 to 255.
    Floats ColorAt(Vector2 point) const
    {
        const Floats values = ValuesAt(point);
        return Shade(point, values, LitTexel(values));
    }

    /// The three steps of `ColorAt`. Each waits long for the one before, so many points go faster step by step.
    Floats ValuesAt(Vector2 point) const
    {
        const Floats values = values_.At(point.x - firstCorner_.x, point.y - firstCorner_.y);
        return values / Floats{values[InverseW], values[InverseW], 1, 1};
    }

    Floats LitTexel(Floats values) const { return Sample(litTexture_, values); }

    Floats Shade(Vector2 point, Floats values, Floats texel) const
    {
        const Floats edge = Min(Max(All(values[Lightness]), Floats{}), All(1.0F));
        const Floats lightness = edge * edge * (3 - 2 * edge);
        const Floats shade = shade_ * (shadeTexture_ == litTexture_ ? texel : Sample(shadeTexture_, values));
        // The shade has no alpha, and the alpha owes nothing to the light.
        const Floats color = shade + (lit_ * texel - shade) * Max(lightness, Floats{0, 0, 0, 1});
        return hasExtras_ ? WithExtras(color, point, values) : color;
    }

private:
    enum Lane { U, V, Lightness, InverseW };

    static Floats Sample(const MipLevel* texture, Floats values)
    {
        return texture ? texture->Sample(values[U], values[V]) : All(255.0F);
    }

    Floats WithExtras(Floats color, Vector2 point, Floats values) const;

    /// `Lightness` is 0 where the shade ends and 1 where the lit side starts.
    Slope<Floats> values_;
    Floats lit_;
    Floats shade_;
    const MipLevel* litTexture_;
    const MipLevel* shadeTexture_;
    Vector2 firstCorner_;

    /// Most materials neither glow nor use vertex colours.
    bool hasExtras_;
    const MipLevel* glowTexture_;
    Floats glow_;
    Slope<Floats> colors_;
};

} // namespace velmo::software

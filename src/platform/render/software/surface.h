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
    Floats ColorAt(float x, float y) const
    {
        x -= firstCorner_.x;
        y -= firstCorner_.y;
        const Floats values = values_.At(x, y);
        const Floats uv = values / values[InverseW];
        const Floats edge = Min(Max(Floats{} + values[Lightness], Floats{}), Floats{} + 1);
        const Floats lightness = edge * edge * (3 - 2 * edge);

        const auto sample = [&](const MipLevel* level) { return level ? level->Sample(uv[U], uv[V]) : Floats{} + 255; };
        const Floats texel = sample(litTexture_);
        const Floats shade = shade_ * (shadeTexture_ == litTexture_ ? texel : sample(shadeTexture_));
        // The shade has no alpha, and the alpha owes nothing to the light.
        Floats color = shade + (lit_ * texel - shade) * Max(lightness, Floats{0, 0, 0, 1});
        if (hasExtras_)
            color = Min(Max(color * colors_.At(x, y) + glow_ * sample(glowTexture_), Floats{}), Floats{} + 255);
        return color;
    }

private:
    enum Lane { U, V, Lightness, InverseW };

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

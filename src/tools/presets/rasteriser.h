#pragma once

#include "tools/presets/figure/figure.h"
#include "tools/presets/modelling/tile.h"

#include <limits>

namespace velmo::presets {

/// Draws toon-shaded meshes into a square picture on the processor, looking along -z without perspective.
class Rasteriser {
public:
    /// The texture must outlive the rasteriser.
    Rasteriser(int edge, Box view, const Picture& texture);

    void Draw(const Mesh& mesh, const Material& material);

    /// What was drawn, over a backdrop that brightens toward the middle.
    Picture Develop(Color backdrop) const;

private:
    static constexpr float Nothing = std::numeric_limits<float>::lowest();

    struct Fragment {
        float depth = Nothing;
        Color color;
    };

    Vector2 ToPixels(Vector3 position) const;
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Material& material);
    Color Sample(Vector2 uv) const;

    int edge_;
    Box view_;
    const Picture& texture_;
    std::vector<Fragment> fragments_;
};

} // namespace velmo::presets

#pragma once

#include "platform/render/material.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmo {

struct Vertex {
    Vector3 position;
    Vector3 normal;
};

/// What never moves about a vertex. Texture coordinates start at the picture's top left corner.
struct VertexPaint {
    Vector2 uv;
    Color color;
};

/// What carries a vertex. Joint 0 is the mesh's own object and joint n + 1 is bone n. The weights are in falling
/// order and add up to 1.
struct Influences {
    std::array<std::uint16_t, 4> joints{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A shape that the mesh can blend towards; it lists only the vertices that move.
struct MorphTarget {
    struct Offset {
        std::uint32_t vertex = 0;
        Vertex change;
    };

    std::string name;
    std::vector<Offset> offsets;
};

/// A run of the index list that is drawn with one material.
struct Submesh {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    Material material;
};

/// Triangles, whose corners run counter-clockwise as seen from the front. `vertices`, `paints` and `influences` are
/// equally long and every index is in range. Once built, a mesh is shared and never changed.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<VertexPaint> paints;
    std::vector<Influences> influences;
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;
    std::vector<MorphTarget> morphTargets;
};

} // namespace velmo

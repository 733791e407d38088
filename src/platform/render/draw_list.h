#pragma once

#include "platform/render/shot.h"

namespace velmo {

/// A rectangle of a picture, within -1 to 1 from left to right and from bottom to top.
struct ViewRect {
    Vector2 min{1, 1};
    Vector2 max{-1, -1};

    bool Empty() const { return min.x >= max.x || min.y >= max.y; }
};

/// A shot brought down to what the graphics driver has to do: lit and projected vertices, and only the triangles
/// that can be seen, in drawing order. Skinning here sets no limit on joints or morph targets, and is several times
/// faster than the same work in a software driver's vertex stage.
class DrawList {
public:
    struct Corner {
        ClipPoint position;
        Vector2 uv;
        /// The cosine of the angle to the light.
        float light = 0;
        std::array<std::uint8_t, 4> color{};
    };

    /// A run of `indices`. The material lives as long as the shot's mesh.
    struct Batch {
        const Material* material = nullptr;
        Color tint;
        float distance = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// Nothing is drawn outside it.
    ViewRect covered;

    /// Replaces the content, reusing its memory.
    void Build(const Shot& shot, float aspect);

private:
    /// Where a vertex falls in the picture.
    struct Projected {
        Vector2 point;
        /// One bit for each side of the view that it lies beyond.
        unsigned outside = 0;
        /// Its place in `corners`, once a triangle has used it.
        std::uint32_t corner = 0;
    };

    void Project(const Projection& projection);
    void AddSubmesh(const PosedMesh& posed, const Submesh& submesh, const Projection& projection);
    std::uint32_t CornerOf(std::uint32_t vertex, const Mesh& mesh, const Projection& projection);

    std::vector<Vertex> vertices_;
    std::vector<Projected> projected_;
};

} // namespace velmo

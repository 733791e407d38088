#pragma once

#include "platform/render/shot.h"

namespace velmo {

/// Pixels of a picture, counted from its top left corner. `right` and `bottom` lie just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
};

/// A shot brought down to what a renderer has to fill: lit and projected corners, and only the triangles that can be
/// seen, in drawing order. A triangle that crosses the near plane is left out whole.
class DrawList {
public:
    struct Corner {
        /// In pixels from the picture's top left corner.
        Vector2 point;
        /// -1 at the near plane, 1 at the far one.
        float depth = 0;
        /// Values that are multiplied by this change evenly across the picture.
        float inverseW = 1;
        Vector2 uv;
        /// The cosine of the angle to the light.
        float light = 0;
        Color color;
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
    /// All triangles lie within it, with a margin where the picture has room.
    PixelRect covered;

    /// Replaces the content, reusing its memory.
    void Build(const Shot& shot, int width, int height);

private:
    struct Projected {
        Vector2 point;
        float depth = 0;
        float inverseW = 1;
        /// One bit for each side of the view that it lies beyond.
        unsigned outside = 0;
        /// Its place in the part's `corners`, once a triangle has used it.
        std::uint32_t corner = 0;
    };

    /// What one mesh adds, built on a thread of its own. Its indices count from its own first corner, and its batches
    /// from its own first index.
    struct Part {
        std::vector<Vertex> vertices;
        std::vector<Projected> projected;
        std::vector<Corner> corners;
        std::vector<std::uint32_t> indices;
        std::vector<Batch> batches;

        void Build(const PosedMesh& posed, const Projection& projection, Vector2 size);
        void Project(const Projection& projection, Vector2 size);
        void AddSubmesh(const PosedMesh& posed, const Submesh& submesh);
        void AddCorner(std::uint32_t vertex, const Mesh& mesh);
    };

    void Join(const Part& part);
    void MeasureCovered(Vector2 size);

    std::vector<Part> parts_;
};

/// Twice the area of a triangle of the picture; negative when its front is seen.
constexpr float SignedArea(Vector2 a, Vector2 b, Vector2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace velmo

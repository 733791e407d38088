#pragma once

#include "tools/presets/modelling/skeleton.h"

#include <array>
#include <functional>

namespace velmo::presets {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    /// Where a shape leaves this zero, the surface's own normal is taken.
    Vector3 normal;
    Binding binding;
};

/// Triangles are anticlockwise seen from outside.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;

    void Append(const Mesh& other);
    /// Appends a part of the left side and its mirror image.
    void AppendPair(const Mesh& left);
    void AddQuad(int a, int b, int c, int d);
    void Move(Vector3 offset);
    void Bind(const std::function<Binding(Vector3)>& bindingAt);
    void Bind(Bone bone);
};

/// The same part on the other side of the body.
Mesh Mirrored(Mesh mesh);

/// Gives the vertex at (u, v), both 0 to 1. Seen from outside, u runs to the right where v runs up.
using Surface = std::function<Vertex(float u, float v)>;

/// Samples a surface into so many cells.
Mesh Sheet(int columns, int rows, const Surface& surface);

/// An upright ellipsoid of one colour.
Mesh Ellipsoid(Vector3 centre, Vector3 radii, Vector2 uv, int sides);

/// A round tube of one colour along a smooth line through `path`; its radius runs smoothly through `radii`.
Mesh Tube(const std::vector<Vector3>& path, const std::vector<float>& radii, Vector2 uv, int sides, int steps);

} // namespace velmo::presets

/*
 * Generates meshes from surfaces, functions that turn u and v from 0 to 1 into a vertex. Sheet
 * samples such a function on a grid, and Ellipsoid and Tube are sheets with particular functions.
 * Mesh then joins, moves and binds the results. For a sheet to face outward, u must run to the
 * right and v upward as seen from outside.
 */
#include "tools/presets/modelling/mesh.h"

#include "tools/presets/modelling/curve.h"

namespace velmo::presets {

namespace {

float Fraction(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

Vector3 NormalOf(const Surface& surface, float u, float v)
{
    constexpr float step = 0.01F;
    // Staying off the rim also keeps clear of the poles, where a surface has no direction.
    u = std::clamp(u, step, 1 - step);
    v = std::clamp(v, 2 * step, 1 - 2 * step);
    // Takes the slope from neighbours on both sides. The order of the cross product matches the
    // winding of Sheet's quads, so normals and faces agree.
    const Vector3 across = (surface(u + step, v).position - surface(u - step, v).position) / step;
    const Vector3 along = (surface(u, v + step).position - surface(u, v - step).position) / step;
    return Normalized(Cross(Normalized(across), Normalized(along)));
}

} // namespace

void Mesh::Append(const Mesh& other)
{
    // Taken before the vertices are inserted, since the other mesh's indices count from its own
    // start.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& [a, b, c] : other.triangles)
        triangles.push_back({first + a, first + b, first + c});
}

void Mesh::AppendPair(const Mesh& left)
{
    Append(left);
    Append(Mirrored(left));
}

void Mesh::AddQuad(int a, int b, int c, int d)
{
    // The corners go round the quad in order, and both triangles share the diagonal from a to c.
    triangles.push_back({a, b, c});
    triangles.push_back({a, c, d});
}

void Mesh::Move(Vector3 offset)
{
    for (Vertex& vertex : vertices)
        vertex.position += offset;
}

void Mesh::Bind(const std::function<Binding(Vector3)>& bindingAt)
{
    for (Vertex& vertex : vertices)
        vertex.binding = bindingAt(vertex.position);
}

void Mesh::Bind(Bone bone)
{
    Bind([bone](Vector3) { return Binding{bone, bone, 0}; });
}

Mesh Mirrored(Mesh mesh)
{
    for (Vertex& vertex : mesh.vertices) {
        vertex.position.x = -vertex.position.x;
        vertex.normal.x = -vertex.normal.x;
        vertex.binding.first = Opposite(vertex.binding.first);
        vertex.binding.second = Opposite(vertex.binding.second);
    }
    // A reflection reverses the winding, and swapping two corners turns the faces outward again.
    for (auto& triangle : mesh.triangles)
        std::swap(triangle[1], triangle[2]);
    return mesh;
}

Mesh Sheet(int columns, int rows, const Surface& surface)
{
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float u = Fraction(column, columns);
            const float v = Fraction(row, rows);
            Vertex vertex = surface(u, v);
            // A zero normal means that the surface leaves it to be worked out; one that it
            // supplies is kept.
            if (vertex.normal == Vector3{})
                vertex.normal = NormalOf(surface, u, v);
            mesh.vertices.push_back(vertex);
            // A row has one vertex more than it has columns, as the first and last are separate
            // even where a surface closes, which lets their texture coordinates differ. With 12
            // columns, row 1 and column 2 give 15, and the quad is 15, 16, 29, 28.
            const int here = row * (columns + 1) + column;
            if (row < rows && column < columns)
                mesh.AddQuad(here, here + 1, here + columns + 2, here + columns + 1);
        }
    }
    return mesh;
}

Mesh Ellipsoid(Vector3 centre, Vector3 radii, Vector2 uv, int sides)
{
    return Sheet(sides, sides / 2 + 1, [&](float u, float v) {
        const float ring = std::sin(Pi * v);
        const Vector3 direction{ring * std::sin(2 * Pi * u), -std::cos(Pi * v), ring * std::cos(2 * Pi * u)};
        // Dividing by the radii tilts the normal as the stretched surface requires; the bare
        // direction would be right only for a sphere.
        const Vector3 normal = Normalized(Scale(direction, {1 / radii.x, 1 / radii.y, 1 / radii.z}));
        return Vertex{centre + Scale(direction, radii), uv, normal};
    });
}

Mesh Tube(const std::vector<Vector3>& path, const std::vector<float>& radii, Vector2 uv, int sides, int steps)
{
    // Each ring's frame is carried over from the one before, so that the tube does not twist.
    std::vector<std::array<Vector3, 2>> frames;
    // An arbitrary start that must not be parallel to the path's first stretch, or nothing would
    // remain after the projection below.
    Vector3 side = Normalized({0.1F, 0.2F, 1});
    for (int step = 0; step <= steps; ++step) {
        const float v = Fraction(step, steps);
        // Spline clamps its place, so at the two ends this becomes a one-sided difference.
        const Vector3 ahead = Normalized(Spline(path, v + 0.01F) - Spline(path, v - 0.01F));
        side = Normalized(side - ahead * Dot(side, ahead));
        frames.push_back({side, Cross(ahead, side)});
    }
    return Sheet(sides, steps, [&](float u, float v) {
        // Rounding recovers the ring's number from v. This works because the vertex brings its own
        // normal, so Sheet does not sample between the rings.
        const auto& [first, second] = frames[std::lround(v * static_cast<float>(steps))];
        const Vector3 outward = first * std::cos(2 * Pi * u) + second * std::sin(2 * Pi * u);
        return Vertex{Spline(path, v) + outward * Spline(radii, v), uv, outward};
    });
}

} // namespace velmo::presets

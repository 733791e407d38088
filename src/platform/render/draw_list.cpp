/*
 * Turns posed meshes into one list of corners, indices and batches. Each mesh is deformed,
 * projected and culled in a part of its own, so the threads share no output. The parts are then
 * joined in the shot's order, the batches sorted, and the covered rectangle measured. Memory is
 * kept from one build to the next, so every step starts by clearing or overwriting what the last
 * one left.
 */
#include "platform/render/draw_list.h"

#include "platform/render/software/parallel.h"

#include <iterator>
#include <limits>
#include <tuple>

namespace velmo {

namespace {

/// The light hangs on the camera, in front and a little above and to the left, so every seat is lit alike.
const Vector3 TowardsLight = Normalized(Vector3{-0.35F, 0.45F, -0.82F});

// Marks a projected vertex that no accepted triangle has used yet.
constexpr std::uint32_t NoCorner = std::numeric_limits<std::uint32_t>::max();

/// In widths and heights of the view. It keeps overflow and what is not a number away from the renderers.
constexpr float FarthestOutside = 1000;

/// A view that shows the picture enlarged filters across the border of the covered part.
constexpr float Margin = 2;

// Separate bits, so that AND finds a side that all three corners lie beyond, and OR finds a single
// unusable corner.
enum Side : unsigned { Left = 1, Right = 2, Below = 4, Above = 8, Unusable = 16 };

/// Opaque surfaces go near to far, which hides the most; blended ones go last and far to near.
auto DrawingOrder(const DrawList::Batch& batch)
{
    // Only blended surfaces heed the material's order, and their distance is negated: at 5 and 2
    // metres the keys are -5 and -2, so the farther one is drawn first.
    const bool blended = batch.material->alpha == Material::Alpha::Blend;
    return std::tuple(batch.material->alpha, blended ? batch.material->order : 0,
                      blended ? -batch.distance : batch.distance);
}

} // namespace

void DrawList::Build(const Shot& shot, int width, int height)
{
    corners.clear();
    indices.clear();
    batches.clear();

    const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    const Projection projection(shot.lens, size.x / size.y);
    // The parts never shrink, which keeps their buffers for a later, larger shot. Those beyond the
    // current mesh count hold old content, so the loop below must stop at that count.
    parts_.resize(std::max(parts_.size(), shot.meshes.size()));
    software::ForEachInParallel(static_cast<int>(shot.meshes.size()),
                                [&](int mesh) { parts_[mesh].Build(shot.meshes[mesh], projection, size); });
    for (std::size_t mesh = 0; mesh < shot.meshes.size(); ++mesh)
        Join(parts_[mesh]);
    // Stable, so batches with equal keys stay in the shot's order instead of changing places
    // between frames.
    std::ranges::stable_sort(batches, {}, DrawingOrder);
    MeasureCovered(size);
}

void DrawList::Join(const Part& part)
{
    // Taken before the insertion: with 100 corners already in the list, the part's index 3 becomes
    // 103.
    const auto firstCorner = static_cast<std::uint32_t>(corners.size());
    const std::size_t firstIndex = indices.size();
    corners.insert(corners.end(), part.corners.begin(), part.corners.end());
    std::ranges::transform(part.indices, std::back_inserter(indices),
                           [&](std::uint32_t corner) { return corner + firstCorner; });
    for (Batch batch : part.batches) {
        batch.firstIndex += firstIndex;
        batches.push_back(batch);
    }
}

void DrawList::Part::Build(const PosedMesh& posed, const Projection& projection, Vector2 size)
{
    corners.clear();
    indices.clear();
    batches.clear();
    // The lists are cleared by now, so a mesh whose position is not finite adds nothing.
    if (!IsFinite(posed.joints[0].origin))
        return;
    posed.Deform(vertices);
    Project(projection, size);
    for (const Submesh& submesh : posed.mesh->submeshes)
        AddSubmesh(posed, submesh);
}

void DrawList::Part::Project(const Projection& projection, Vector2 size)
{
    projected.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const ClipPoint clip = projection(vertices[i].position);
        const float inverseW = 1 / clip.w;
        const auto [x, y, z] = Vector3{clip.x, clip.y, clip.z} * inverseW;
        // A w of 0 makes the sum infinite or not a number. Either way the comparison is false, and
        // the vertex counts as unusable.
        const bool usable = clip.z >= -clip.w && std::abs(x) + std::abs(y) + std::abs(z) < FarthestOutside;
        const unsigned outside =
            (x < -1) * Left | (x > 1) * Right | (y < -1) * Below | (y > 1) * Above | !usable * Unusable;
        // y is turned over, because pixels count downwards: in a view 200 high, y = 1 goes to 0
        // and y = -1 to 200.
        projected[i] = {{(1 + x) * size.x / 2, (1 - y) * size.y / 2}, z, inverseW, outside, NoCorner};
    }
}

void DrawList::Part::AddSubmesh(const PosedMesh& posed, const Submesh& submesh)
{
    const Material::Cull cull = submesh.material.cull;
    const bool mirrored = posed.joints.back().Mirrors();
    const std::size_t firstIndex = indices.size();
    const std::span source = std::span(posed.mesh->indices).subspan(submesh.firstIndex, submesh.indexCount);

    for (std::size_t i = 0; i < source.size(); i += 3) {
        // A mirroring pose reverses the winding. Swapping the second and third corner restores it,
        // so the area's sign still tells front from back.
        const std::array triangle{source[i], source[i + 1 + mirrored], source[i + 2 - mirrored]};
        const Projected& a = projected[triangle[0]];
        const Projected& b = projected[triangle[1]];
        const Projected& c = projected[triangle[2]];
        // Corners beyond different sides are no reason to skip, since such a triangle may still
        // cross the view.
        if ((a.outside & b.outside & c.outside) || ((a.outside | b.outside | c.outside) & Unusable))
            continue;
        const float area = SignedArea(a.point, b.point, c.point);
        if (area == 0 || cull == (area < 0 ? Material::Cull::Front : Material::Cull::Back))
            continue;
        for (const std::uint32_t vertex : triangle) {
            // Triangles that share a vertex share its corner, so it is lit and stored once.
            if (projected[vertex].corner == NoCorner)
                AddCorner(vertex, *posed.mesh);
            indices.push_back(projected[vertex].corner);
        }
    }
    if (indices.size() > firstIndex)
        batches.push_back(
            {&submesh.material, posed.tint, posed.joints[0].origin.z, firstIndex, indices.size() - firstIndex});
}

void DrawList::Part::AddCorner(std::uint32_t vertex, const Mesh& mesh)
{
    Projected& point = projected[vertex];
    const VertexPaint& paint = mesh.paints[vertex];
    point.corner = static_cast<std::uint32_t>(corners.size());
    corners.push_back({point.point, point.depth, point.inverseW, paint.uv,
                       Dot(Normalized(vertices[vertex].normal), TowardsLight), paint.color});
}

void DrawList::MeasureCovered(Vector2 size)
{
    // Starts inside out, so without corners the left edge ends at the full width and the right
    // edge at 0, which counts as empty.
    Vector2 min = size;
    Vector2 max;
    for (const Corner& corner : corners) {
        min = {std::min(min.x, corner.point.x - Margin), std::min(min.y, corner.point.y - Margin)};
        // The extra 1 makes up for the cast, which cuts off fractions, and for the right edge
        // lying outside: a point at 10.4 covers from 8 up to, but not including, 13.
        max = {std::max(max.x, corner.point.x + Margin + 1), std::max(max.y, corner.point.y + Margin + 1)};
    }
    const auto within = [](float value, float limit) { return static_cast<int>(std::clamp(value, 0.0F, limit)); };
    covered = {within(min.x, size.x), within(min.y, size.y), within(max.x, size.x), within(max.y, size.y)};
}

} // namespace velmo

#include "platform/render/draw_list.h"

#include <limits>
#include <tuple>

namespace velmo {

namespace {

/// The light hangs on the camera, in front and a little above and to the left, so every seat is lit alike.
const Vector3 TowardsLight = Normalized(Vector3{-0.35F, 0.45F, -0.82F});

constexpr std::uint32_t NoCorner = std::numeric_limits<std::uint32_t>::max();

enum Side : unsigned { Left = 1, Right = 2, Below = 4, Above = 8, TooNear = 16 };

std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(channel * 255 + 0.5F);
}

/// Opaque surfaces go near to far, which hides the most; blended ones go last and far to near.
auto DrawingOrder(const DrawList::Batch& batch)
{
    const bool blended = batch.material->alpha == Material::Alpha::Blend;
    return std::tuple(batch.material->alpha, blended ? batch.material->order : 0,
                      blended ? -batch.distance : batch.distance);
}

} // namespace

void DrawList::Build(const Shot& shot, float aspect)
{
    corners.clear();
    indices.clear();
    batches.clear();
    covered = {};

    const Projection projection(shot.lens, aspect);
    for (const PosedMesh& posed : shot.meshes) {
        if (!IsFinite(posed.joints[0].origin))
            continue;
        posed.Deform(vertices_);
        Project(projection);
        for (const Submesh& submesh : posed.mesh->submeshes)
            AddSubmesh(posed, submesh, projection);
    }
    std::ranges::stable_sort(batches, {}, DrawingOrder);
    covered.min = {std::max(covered.min.x, -1.0F), std::max(covered.min.y, -1.0F)};
    covered.max = {std::min(covered.max.x, 1.0F), std::min(covered.max.y, 1.0F)};
}

void DrawList::Project(const Projection& projection)
{
    projected_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const auto [x, y, z, w] = projection(vertices_[i].position);
        const unsigned outside =
            (x < -w) * Left | (x > w) * Right | (y < -w) * Below | (y > w) * Above | !(z >= -w) * TooNear;
        projected_[i] = {{x / w, y / w}, outside, NoCorner};
    }
}

void DrawList::AddSubmesh(const PosedMesh& posed, const Submesh& submesh, const Projection& projection)
{
    const Material& material = submesh.material;
    const bool mirrored = posed.joints.back().Mirrors();
    const std::size_t firstIndex = indices.size();
    const std::span source = std::span(posed.mesh->indices).subspan(submesh.firstIndex, submesh.indexCount);

    for (std::size_t i = 0; i < source.size(); i += 3) {
        const std::array triangle{source[i], source[i + 1 + mirrored], source[i + 2 - mirrored]};
        const Projected& a = projected_[triangle[0]];
        const Projected& b = projected_[triangle[1]];
        const Projected& c = projected_[triangle[2]];
        if (a.outside & b.outside & c.outside)
            continue;
        if ((a.outside | b.outside | c.outside) & TooNear) {
            // Its corners say nothing of where it falls or which way it faces; the driver clips and culls it.
            covered = {{-1, -1}, {1, 1}};
        } else if (material.cull != Material::Cull::None) {
            const Vector2 ab = b.point - a.point;
            const Vector2 ac = c.point - a.point;
            const bool facesCamera = ab.x * ac.y > ab.y * ac.x;
            if (facesCamera != (material.cull == Material::Cull::Back))
                continue;
        }
        for (const std::uint32_t vertex : triangle)
            indices.push_back(CornerOf(vertex, *posed.mesh, projection));
    }
    if (indices.size() > firstIndex)
        batches.push_back({&material, posed.tint, posed.joints[0].origin.z, firstIndex, indices.size() - firstIndex});
}

inline std::uint32_t DrawList::CornerOf(std::uint32_t vertex, const Mesh& mesh, const Projection& projection)
{
    Projected& projected = projected_[vertex];
    if (projected.corner != NoCorner)
        return projected.corner;

    const auto& [position, normal] = vertices_[vertex];
    const auto& [uv, color] = mesh.paints[vertex];
    projected.corner = static_cast<std::uint32_t>(corners.size());
    corners.push_back({projection(position),
                       uv,
                       Dot(Normalized(normal), TowardsLight),
                       {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
    covered.min = {std::min(covered.min.x, projected.point.x), std::min(covered.min.y, projected.point.y)};
    covered.max = {std::max(covered.max.x, projected.point.x), std::max(covered.max.y, projected.point.y)};
    return projected.corner;
}

} // namespace velmo

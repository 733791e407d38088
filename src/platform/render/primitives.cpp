/*
 * Builds simple shapes by turning an outline about the y axis. `MakeSphere` and `MakeCylinder`
 * only supply the outline, and `Revolve` makes the vertices and triangles from it. `AddShape` puts
 * such a mesh, or any other, into the scene.
 */
#include "platform/render/primitives.h"

#include "platform/scene/scene_object.h"

namespace velmo {

namespace {

constexpr float Radius = 0.5F;
constexpr std::uint32_t Sides = 24;
constexpr int SphereBands = 12;

/// Turns an outline about y. It lies in the plane z = 0, at x >= 0, and runs from the bottom to the top.
std::shared_ptr<const Mesh> Revolve(const std::vector<Vertex>& outline, const Material& material)
{
    Mesh mesh;
    for (const Vertex& point : outline) {
        for (std::uint32_t side = 0; side < Sides; ++side) {
            // Each outline point becomes a ring of 24 vertices, 15 degrees apart.
            const Quaternion turn = Quaternion::FromAxisAngle(UpAxis, 360.0F * static_cast<float>(side) / Sides);
            mesh.vertices.push_back({turn * point.position, turn * point.normal});
        }
    }
    // Joins each ring to the one above, so the last ring starts no band. A sphere's 13 rings give
    // 12 bands of 24 quads, 1728 indices in all.
    for (std::uint32_t ring = 0; ring + Sides < mesh.vertices.size(); ring += Sides) {
        for (std::uint32_t side = 0; side < Sides; ++side) {
            const std::uint32_t right = ring + side;
            // The remainder closes the ring: side 23 is joined to side 0.
            const std::uint32_t left = ring + (side + 1) % Sides;
            // Bottom left, bottom right, top right, then bottom left, top right, top left:
            // counter-clockwise from outside, as `Mesh` demands. Another order would turn the
            // faces inside out for culling.
            mesh.indices.insert(mesh.indices.end(), {left, right, right + Sides, left, right + Sides, left + Sides});
        }
    }
    // Paints and influences must be as long as the vertices. The default influence is joint 0 at
    // full weight, so the shape follows its object. Texture coordinates are not worked out.
    mesh.paints.resize(mesh.vertices.size());
    mesh.influences.resize(mesh.vertices.size());
    mesh.submeshes = {{0, mesh.indices.size(), material}};
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace

std::shared_ptr<const Mesh> MakeSphere(const Material& material)
{
    std::vector<Vertex> outline;
    // Both ends are included: ring 0 is the bottom pole, ring 6 the equator and ring 12 the top
    // pole. At a pole all 24 vertices coincide.
    for (int ring = 0; ring <= SphereBands; ++ring) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(ring) / SphereBands;
        const Vector3 outwards{std::sin(angle), -std::cos(angle), 0};
        outline.push_back({outwards * Radius, outwards});
    }
    return Revolve(outline, material);
}

std::shared_ptr<const Mesh> MakeCylinder(const Material& material)
{
    const Vector3 lowerRim{Radius, -1, 0};
    const Vector3 upperRim{Radius, 1, 0};
    // Each rim appears twice, once with the cap's normal and once with the side's, which keeps the
    // edge sharp. The bands between such twins have no area.
    return Revolve({{-UpAxis, -UpAxis},
                    {lowerRim, -UpAxis},
                    {lowerRim, RightAxis},
                    {upperRim, RightAxis},
                    {upperRim, UpAxis},
                    {UpAxis, UpAxis}},
                   material);
}

Material PlainMaterial()
{
    Material material;
    // The shade is still darkened from the default colour, so a plain shape keeps its two tones.
    material.SetPaint({});
    return material;
}

MeshRenderer& AddShape(SceneObject& parent, std::string name, std::shared_ptr<const Mesh> mesh)
{
    SceneObject& object = parent.AddChild(std::move(name));
    // Set once; a later change of the parent's layer does not reach the child.
    object.layer = parent.layer;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
}

} // namespace velmo

/*
 * Keeps a list of mesh renderers in each world's state. A renderer enters its own world's list on
 * creation, and `All` reads the current world's.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/camera_space.h"
#include "platform/scene/world.h"

namespace velmo {

namespace {

using Renderers = std::vector<Handle<MeshRenderer>>;

} // namespace

const Renderers& MeshRenderer::All()
{
    return World::Current().State<Renderers>();
}

PosedMesh MeshRenderer::Pose(CameraSpace& space) const
{
    // A single joint and no morph weights make `PosedMesh::Deform` treat the mesh as rigid.
    return {mesh, {space.From(GetTransform())}, {}, tint};
}

void MeshRenderer::OnCreate()
{
    auto& renderers = GetWorld().State<Renderers>();
    // Handles equal to an empty one are cleared out at each addition, so they do not pile up.
    std::erase(renderers, Handle<MeshRenderer>());
    renderers.emplace_back(this);
}

} // namespace velmo

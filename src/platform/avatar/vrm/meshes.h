#pragma once

#include "platform/avatar/vrm/gltf_file.h"
#include "platform/render/mesh.h"

namespace velmo::vrm {

/// glTF's frame is right-handed and a VRM avatar faces -z in it. Turning z round mends both.
inline Vector3 ToSceneFrame(std::span<const float> xyz)
{
    return {xyz[0], xyz[1], -xyz[2]};
}

/// Joins the primitives of one item of "meshes".
Mesh ReadMesh(GltfFile& file, const Json& source, const std::vector<Material>& materials);

} // namespace velmo::vrm

#pragma once

#include "platform/render/affine.h"
#include "platform/render/lens.h"
#include "platform/render/mesh.h"

namespace velmo {

/// A mesh as it stands at one moment.
struct PosedMesh {
    std::shared_ptr<const Mesh> mesh;
    /// Into the camera's space, by the joint numbers of `Influences`. With only the first, the mesh is rigid.
    std::vector<Affine> joints;
    /// 0 to 1, by morph target; those beyond the end are 0.
    std::vector<float> morphWeights;
    /// Multiplies every material.
    Color tint;

    /// Replaces `vertices` by the mesh's, morphed and skinned into the camera's space. Normals are not of unit length.
    void Deform(std::vector<Vertex>& vertices) const;
};

/// All that a camera sees at one moment. It refers to nothing in the scene, so another thread may draw it.
struct Shot {
    Lens lens;
    std::vector<PosedMesh> meshes;
};

} // namespace velmo

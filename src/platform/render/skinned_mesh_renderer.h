#pragma once

#include "platform/render/mesh_renderer.h"

namespace velmo {

/// Shows a mesh that bones bend and blend shapes (its morph targets) reshape.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr float FullWeight = 100;

    struct Bone {
        Handle<Transform> transform;
        /// From the mesh's space into the bone's.
        Affine bindPose;
    };

    /// As many as the mesh's vertices refer to, or none for a mesh that only follows its object.
    std::vector<Bone> bones;

    int BlendShapeCount() const { return static_cast<int>(mesh->morphTargets.size()); }
    /// These throw `std::out_of_range` for an index that is no blend shape.
    const std::string& BlendShapeName(int index) const { return mesh->morphTargets.at(index).name; }
    float BlendShapeWeight(int index) const;
    /// The weight is kept within 0 to `FullWeight`.
    void SetBlendShapeWeight(int index, float weight);

    PosedMesh Pose(CameraSpace& space) const override;

private:
    /// Empty until one is set.
    std::vector<float> weights_;
};

} // namespace velmo

/*
 * Adds bones and blend shapes to the pose of a plain mesh renderer. Weights are kept from 0 to
 * `FullWeight` and scaled to 0 to 1 when posing.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/render/camera_space.h"

namespace velmo {

float SkinnedMeshRenderer::BlendShapeWeight(int index) const
{
    // Until a weight is first set the list is empty, and valid indices read as 0. An index out of
    // range reaches `at`, which throws.
    return weights_.empty() && index >= 0 && index < BlendShapeCount() ? 0 : weights_.at(index);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    // Needs a mesh. Weights not yet set become 0.
    weights_.resize(mesh->morphTargets.size());
    weights_.at(index) = weight > 0 ? std::min(weight, FullWeight) : 0;
}

PosedMesh SkinnedMeshRenderer::Pose(CameraSpace& space) const
{
    PosedMesh posed = MeshRenderer::Pose(space);
    // The base pose has put the object itself at joint 0, so bone n lands at joint n + 1, as
    // `Influences` expects. A bone without a transform follows the object, which keeps the later
    // numbers in place.
    for (const Bone& bone : bones)
        posed.joints.push_back(bone.transform ? space.From(*bone.transform) * bone.bindPose : posed.joints.front());
    for (const float weight : weights_)
        posed.morphWeights.push_back(weight / FullWeight);
    return posed;
}

} // namespace velmo

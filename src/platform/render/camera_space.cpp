/*
 * Carries poses down the parent chain into camera space, keeping results by transform address so
 * that siblings share their parents' work.
 */
#include "platform/render/camera_space.h"

namespace velmo {

CameraSpace::CameraSpace(const Transform& camera)
{
    const Quaternion back = Inverse(camera.Rotation());
    fromWorld_ = Affine::From(back * -camera.Position(), back);
}

const Affine& CameraSpace::From(const Transform& transform)
{
    if (const auto found = known_.find(&transform); found != known_.end())
        return found->second;
    // The reference outlasts the insertion below, since unordered_map does not move its elements
    // when it grows.
    const Affine& parent = transform.Parent() ? From(*transform.Parent()) : fromWorld_;
    return known_[&transform] =
               parent * Affine::From(transform.localPosition, transform.localRotation, transform.localScale);
}

} // namespace velmo

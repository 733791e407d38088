#pragma once

#include "platform/render/affine.h"
#include "platform/scene/transform.h"

#include <unordered_map>

namespace velmo {

/// Takes objects' frames into a camera's space, working out each one once. It is good while nothing moves.
class CameraSpace {
public:
    explicit CameraSpace(const Transform& camera);

    const Affine& FromWorld() const { return fromWorld_; }
    const Affine& From(const Transform& transform);

private:
    Affine fromWorld_;
    std::unordered_map<const Transform*, Affine> known_;
};

} // namespace velmo

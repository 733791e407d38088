#pragma once

#include "platform/scene/component.h"

namespace velmo {

/// Keeps the body solver from turning a bone: each solve ends with the bone back at the rotation that it had when
/// this was created.
class BoneLock : public Component {
public:
    void Apply() { GetTransform().localRotation = rest_; }

private:
    void OnCreate() override { rest_ = GetTransform().localRotation; }

    Quaternion rest_;
};

} // namespace velmo

#pragma once

#include "platform/scene/component.h"

namespace velmo {

/// Lets the body solver turn a bone about one axis only, from the rotation that it has when this is created.
class HingeLimit : public Component {
public:
    /// In the bone's own frame. With a zero axis the bone does not turn at all.
    Vector3 axis = ForwardAxis;
    float minDegrees = -45;
    float maxDegrees = 90;

    /// Brings the bone back within the limit.
    void Apply();

private:
    void OnCreate() override { rest_ = GetTransform().localRotation; }

    Quaternion rest_;
};

} // namespace velmo

#pragma once

#include "platform/scene/component.h"

namespace velmo {

/// The bones that turn an avatar's eyes. They are empty when it has none, or looks with blend shapes.
class EyeLookAt : public Component {
public:
    Handle<Transform> leftEye;
    Handle<Transform> rightEye;
};

} // namespace velmo

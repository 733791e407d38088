#pragma once

#include "platform/scene/vector.h"

namespace velmo::vision {

/// 0 at `zeroAt`, 1 at `oneAt`, straight between them and level beyond. Either may be the greater.
constexpr float Ramp(float value, float zeroAt, float oneAt)
{
    return Clamp01((value - zeroAt) / (oneAt - zeroAt));
}

} // namespace velmo::vision

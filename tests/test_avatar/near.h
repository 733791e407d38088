/*
 * Lets gMock compare positions, accepting a point less than 0.002 from the expected one in a
 * straight line.
 */
#pragma once

#include "platform/base/format.h"
#include "platform/base/vector.h"

#include <gmock/gmock.h>

namespace velmo::test {

MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << Format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return Length(arg - Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}) < 0.002F;
}

} // namespace velmo::test

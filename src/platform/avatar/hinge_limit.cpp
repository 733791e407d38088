/*
 * Keeps only the part of a bone's turn that goes about the axis, and clamps its angle.
 */
#include "platform/avatar/hinge_limit.h"

namespace velmo {

void HingeLimit::Apply()
{
    Quaternion& rotation = GetTransform().localRotation;
    const Quaternion turn = Inverse(rest_) * rotation;
    // A quaternion holds half the angle, hence the doubling.
    const float twist =
        2 * std::atan2(Dot(Vector3{turn.x, turn.y, turn.z}, Normalized(axis)), turn.w) * RadiansToDegrees;
    rotation = rest_ * Quaternion::FromAxisAngle(axis, std::clamp(DeltaDegrees(0, twist), minDegrees, maxDegrees));
}

} // namespace velmo

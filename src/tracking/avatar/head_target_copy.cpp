/*
 * Spreads one tracked pose over three targets each frame, and leaves them all as they were when
 * the pose is not finite.
 */
#include "tracking/avatar/head_target_copy.h"

namespace velmo {

void HeadTargetCopy::Update()
{
    const Transform& tracked = GetTransform();
    if (!IsFinite(tracked.localPosition) || !IsFinite(tracked.localRotation))
        return;
    // The limit applies before the lift: y 0.1 with offset 1.5 gives a head at 1.6 and a pelvis at
    // -0.9.
    const Vector3 head = Limited(tracked.localPosition) + UpAxis * VertPosOffset;
    HeadIKTargetWithOffset->localPosition = head;
    HeadIKTargetWithOffset->localRotation = tracked.localRotation;
    AvatarVerticalMove->localPosition = UpAxis * head.y;
    PelvisIKTarget->localPosition = head - UpAxis * PelvisDrop;
}

} // namespace velmo

#include "tracking/avatar/head_target_limit_and_copy.h"

#include "tracking/avatar/avatar_manager.h"

namespace velmo {

void HeadTargetLimitAndCopy::Start()
{
    const AvatarManager& manager = *AvatarManager::Instance();
    maxPosition = {manager.AndroidWidthLimit, manager.AndroidHeightLimit, 0};
    minPosition = -maxPosition;
}

void HeadTargetLimitAndCopy::Update()
{
    const Transform& tracked = GetTransform();
    if (!IsFinite(tracked.localPosition) || !IsFinite(tracked.localRotation))
        return;
    const Vector3 head{std::clamp(tracked.localPosition.x, minPosition.x, maxPosition.x),
                       std::clamp(tracked.localPosition.y, minPosition.y, maxPosition.y) + VertPosOffset,
                       std::clamp(tracked.localPosition.z, minPosition.z, maxPosition.z)};
    HeadIKTargetWithOffset->localPosition = head;
    HeadIKTargetWithOffset->localRotation = tracked.localRotation;
    AvatarVerticalMove->localPosition = UpAxis * head.y;
    PelvisIKTarget->localPosition = head - UpAxis * PelvisDrop;
}

} // namespace velmo

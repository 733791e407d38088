/*
 * Reads the phone's limits from the manager once at start and clamps each tracked position to
 * them.
 */
#include "tracking/avatar/head_target_limit_and_copy.h"

#include "tracking/avatar/avatar_manager.h"

namespace velmo {

void HeadTargetLimitAndCopy::Start()
{
    const AvatarManager& manager = *AvatarManager::Instance();
    // Neither limit may be negative, as `std::clamp` needs min <= max. The zero pins z to 0.
    maxPosition = {manager.AndroidWidthLimit, manager.AndroidHeightLimit, 0};
    minPosition = -maxPosition;
}

Vector3 HeadTargetLimitAndCopy::Limited(Vector3 position) const
{
    return {std::clamp(position.x, minPosition.x, maxPosition.x), std::clamp(position.y, minPosition.y, maxPosition.y),
            std::clamp(position.z, minPosition.z, maxPosition.z)};
}

} // namespace velmo

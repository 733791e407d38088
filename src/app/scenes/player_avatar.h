#pragma once

#include "core/config/avatar_config.h"
#include "platform/scene/scene_object.h"

namespace velmo {

/// Gives a player object its avatar, its face and its camera:
///
///     Player              the seat; each peer places it for itself
///       Stance
///         HeadIKTarget    these three follow the owner's
///         PelvisIKTarget
///         VerticalMove
///           Avatar 0 ...
///         ViewCamera
void AddPlayerAvatar(SceneObject& player, const AvatarConfig& config);

} // namespace velmo

#pragma once

#include "tracking/avatar/avatar_manager.h"

namespace velmo {

/// Adds what seats the room's players under the avatar manager's online base.
void AddSeating(SceneObject& root, AvatarManager& avatars);

/// Adds what lies over the other users' picture to the room's screen: name labels and the bars of transfers.
void AddRoomStage(SceneObject& screen);

} // namespace velmo

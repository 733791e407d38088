#pragma once

#include "common/platform_enum.h"
#include "platform/scene/scene_object.h"

namespace velmo {

/// Adds the counseling-room screen hidden; the game manager shows it.
SceneObject& AddRoomScreen(SceneObject& root, SceneObject& settingsPanel, PlatformEnum platform);

} // namespace velmo

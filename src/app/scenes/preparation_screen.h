#pragma once

#include "common/platform_enum.h"
#include "ui/preparation/velmo_prepare_enter_room_ui_manager.h"

namespace velmo {

/// Adds the screen hidden; the game manager shows it.
VelmoPrepareEnterRoomUIManager& AddPreparationScreen(SceneObject& root, PlatformEnum platform);

} // namespace velmo

#pragma once

#include "app/scenes/app_settings.h"
#include "core/game/velmo_game_manager.h"

namespace velmo {

/// Gives the game manager's object all that it takes to host or join a room, and the scene its voice chat.
void AddRoomConnection(SceneObject& root, VelmoGameManager& game, const AppSettings& settings);

} // namespace velmo

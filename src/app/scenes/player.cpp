#include "app/scenes/player.h"

#include "room/connection/velmo_player_manager.h"

namespace velmo {

void BuildPlayer(SceneObject& player, [[maybe_unused]] const AppSettings& settings)
{
    auto& manager = player.AddComponent<VelmoPlayerManager>();
    manager.recorder = player.AddComponent<VoiceBroadcaster>();
}

} // namespace velmo

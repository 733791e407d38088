/*
 * Fills one player object, first with the avatar and then with the components for background,
 * shared images, voice and text chat. The manager is created ahead of the three components it
 * refers to, so each reference is set as soon as its component exists.
 */
#include "app/scenes/player.h"

#include "app/scenes/player_avatar.h"
#include "room/chat/velmo_player_text_chat_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "room/sync/velmo_image_sharing_manager.h"
#include "room/sync/velmo_sync_background_manager.h"

namespace velmo {

void BuildPlayer(SceneObject& player, const AppSettings& settings)
{
    // Components start in this order, and the manager's start speaks to the avatar.
    AddPlayerAvatar(player, settings.config->avatarConfig);
    auto& manager = player.AddComponent<VelmoPlayerManager>();
    manager.syncBackground = player.AddComponent<VelmoSyncBackgroundManager>();
    manager.imageSharing = player.AddComponent<VelmoImageSharingManager>();
    manager.recorder = player.AddComponent<VoiceBroadcaster>();
    player.AddComponent<VelmoPlayerTextChatManager>();
}

} // namespace velmo

/*
 * Sends the host's background index to the clients, which pass it to their own
 * VelmoBackgroundManager. A choice by the host goes out as a plain call, while the answer to a
 * newcomer carries a player id that the receivers compare with their own.
 */
#include "room/sync/velmo_sync_background_manager.h"

#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "room/sync/velmo_background_manager.h"

namespace velmo {

void VelmoSyncBackgroundManager::Start()
{
    VelmoNetworkManager::Instance()->OnNewPlayerJoined.Subscribe(this,
                                                                 &VelmoSyncBackgroundManager::OnPlayerEnteredRoom);
}

void VelmoSyncBackgroundManager::SetBackgroundByHost(int backgroundIndex) const
{
    if (IsServerOrLog())
        RpcSetBackground(backgroundIndex);
}

void VelmoSyncBackgroundManager::OnPlayerEnteredRoom(NetworkConnection& connection) const
{
    // One user may have left in the very frame in which another arrives.
    if (!IsSpawned() || !IsServerOrLog())
        return;
    // The host's own arrival raises the event too, and its background is already in place.
    if (connection.Player()->IsLocalPlayer())
        return log::Info("このプレイヤーは自分なので背景同期処理を実施しない");
    const VelmoBackgroundManager& backgrounds = *VelmoBackgroundManager::Instance();
    // An index past the presets counts the host's own files and could mean another picture
    // elsewhere. VelmoImageSharingManager sends the file instead.
    if (backgrounds.UsingLocalFile())
        return;
    log::Info("入室してきたプレイヤー{0}に対し{1}を送信", connection.ToString(), "RpcSetBackground");
    RpcSetBackgroundOf(connection.Player()->Id(), backgrounds.Index());
}

bool VelmoSyncBackgroundManager::IsServerOrLog() const
{
    if (!IsServer())
        log::Error("Only the host can set the background.");
    return IsServer();
}

void VelmoSyncBackgroundManager::SetBackgroundOf(NetId netId, int backgroundIndex) const
{
    // A peer without a local player ignores the call as well.
    if (const auto local = VelmoPlayerManager::LocalPlayer(); local && local->Identity().Id() == netId)
        SetBackground(backgroundIndex);
}

void VelmoSyncBackgroundManager::SetBackground(int backgroundIndex) const
{
    log::Info("SetBackground index={0}", backgroundIndex);
    VelmoBackgroundManager::Instance()->UpdateBackground(backgroundIndex);
}

} // namespace velmo

#include "core/game/velmo_game_manager.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"

namespace velmo {

namespace {

bool IsHostingOrWarn(std::string_view operation)
{
    const bool isHosting = VelmoNetworkManager::Instance()->IsServerActive();
    if (!isHosting)
        log::Warning("{} is for the server only, and no server is active.", operation);
    return isHosting;
}

void Kick(const VelmoPlayerManager& player, KickReason reason)
{
    player.RpcKickWithReason(reason);
    if (const Handle<NetworkConnection> owner = player.Identity().Owner())
        owner->Disconnect();
}

} // namespace

void VelmoRoomManager::LeaveRoom()
{
    const bool hasMatch = MatchClient().CurrentMatch().has_value();
    if (Network().IsServerActive()) {
        KickAllPlayersExceptHost();
        if (hasMatch)
            log::Info("Destroyed match");
        MatchClient().DestroyMatch();
        Network().StopHost();
    } else {
        if (hasMatch)
            log::Info("Left match");
        MatchClient().LeaveMatch();
        Network().StopClient();
    }
}

void VelmoRoomManager::KickAllPlayersExceptHost()
{
    if (!IsHostingOrWarn("KickAllPlayersExceptHost"))
        return;
    log::Info("ホスト専用：他の全プレイヤーをキック");
    for (const Handle<VelmoPlayerManager>& player : Players()) {
        if (!player->IsLocalPlayer())
            Kick(*player, KickReason::HostDisconnected);
    }
}

void VelmoRoomManager::KickPlayer(const VelmoPlayerManager& player, KickReason reason)
{
    if (!IsHostingOrWarn("KickPlayer"))
        return;
    log::Info("ホスト専用：指定のプレイヤーをキック");
    Kick(player, reason);
}

std::string VelmoRoomManager::ReasonMessages(KickReason reason)
{
    switch (reason) {
    case KickReason::HostDisconnected: return "支援スタッフが相談室から退室したため\nログアウトされました";
    case KickReason::SameUserIdDetected: return "同じユーザーIDでの入室を確認したため\nログアウトされました";
    default: return "不明な理由でログアウトされました";
    }
}

void VelmoRoomManager::OnPause(bool paused)
{
    log::Info("OnPause paused={}", paused);
    if (!paused)
        return;
    // A client that went on waiting would be taken into the room, and heard there, with the phone put away.
    if (!_inRoom())
        CancelJoiningRoom();
    LeaveRoom();
}

void VelmoRoomManager::OnQuit()
{
    if (_inRoom())
        Game().LeaveCounSelingRoom();
    else
        CancelJoiningRoom();
}

void VelmoRoomManager::OnLeftRoom()
{
    log::Info("VelmoRoomManager.OnLeftRoom()");
    // An attempt goes on: its entry timer may still end it.
    ReleaseAttempt();
    if (auto* room = std::get_if<room_entry::InRoom>(&state_))
        room->_checkMatchExistenceAndRegisterCo = {};
    // After a kick or a lost connection the client would otherwise keep its place in the match.
    MatchClient().LeaveMatch();
    OnEnterRoomFailed();
    if (_inRoom()) {
        if (const Handle<VelmoChatManager> chat = VelmoChatManager::Instance())
            chat->OnDisconnected();
        StartRoutine(NotifyLeaveRoom());
        OnRoomDisconnected.Raise();
        Game().OnLeftCounSelingRoom();
    }
    // Hosting that never got as far as the room is over too.
    if (_inRoom() || std::holds_alternative<room_entry::StartingHost>(state_))
        state_ = room_entry::Idle{};
    GetWorld().screen.sleepTimeout = SleepTimeout::SystemSetting;
}

} // namespace velmo

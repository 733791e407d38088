#include "room/connection/velmo_player_manager.h"

#include "core/game/velmo_game_manager.h"
#include "platform/system/text.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/chat/velmo_player_text_chat_manager.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"
#include "room/sync/online_avatar_manager.h"
#include "room/sync/velmo_avatar_spawn_manager.h"
#include "room/sync/velmo_background_manager.h"
#include "room/voice/velmo_mic_manager.h"
#include "room/voice/velmo_voice_comms_manager.h"

#include <algorithm>

namespace velmo {

namespace {

constexpr double VoiceStartUpSeconds = 1;

struct Registry {
    VelmoPlayerManager::List players;
    Handle<VelmoPlayerManager> local;
    Handle<VelmoPlayerManager> host;
};

Registry& CurrentRegistry()
{
    return World::Current().State<Registry>();
}

VelmoRoomManager& RoomManager()
{
    return *VelmoGameManager::Instance()->RoomManager<VelmoRoomManager>();
}

std::vector<Handle<OnlineAvatar>> OnlineAvatars()
{
    return VelmoAvatarSpawnManager::Instance()->avatarManager->OnlineAvatarInstanceList;
}

void LogChange(std::string_view what, const NullableString& oldValue, const NullableString& newValue)
{
    log::Info("{} changed from {} to {}", what, oldValue.value_or(""), newValue.value_or(""));
}

} // namespace

VelmoPlayerManager::List& VelmoPlayerManager::PlayerList()
{
    return CurrentRegistry().players;
}

Handle<VelmoPlayerManager> VelmoPlayerManager::LocalPlayer()
{
    return CurrentRegistry().local;
}

Handle<VelmoPlayerManager> VelmoPlayerManager::HostPlayer()
{
    return CurrentRegistry().host;
}

Handle<VelmoPlayerManager> VelmoPlayerManager::Of(const NetworkConnection& connection)
{
    const Handle<NetworkIdentity> player = connection.Player();
    return player ? player->Object().GetComponent<VelmoPlayerManager>() : nullptr;
}

Handle<OnlineAvatarManager> VelmoPlayerManager::AvatarManager() const
{
    return Object().GetComponent<OnlineAvatarManager>();
}

Handle<VelmoPlayerManager> VelmoPlayerManager::WithUserId(const NullableString& userId)
{
    for (const Handle<VelmoPlayerManager>& player : PlayerList()) {
        if (userId && player->playerUserId.Value() == userId)
            return player;
    }
    return {};
}

Handle<VelmoPlayerTextChatManager> VelmoPlayerManager::TextChatManager() const
{
    return Object().GetComponent<VelmoPlayerTextChatManager>();
}

void VelmoPlayerManager::SetPlayerNickName(const std::string& name) const
{
    if (IsLocalPlayer())
        CmdSetPlayerNickName(name);
}

void VelmoPlayerManager::UpdatePositionIndex(int index)
{
    log::Info("{0}の位置インデックスを更新 -> {1}", playerNickName.Value().value_or(""), index);
    positionIndex_ = index;
}

void VelmoPlayerManager::OnStartLocalPlayer()
{
    CurrentRegistry().local = this;
    CmdSetPlayerUserId(VelmoGameManager::Instance()->UserId());
    CmdSetObjectRole(IsServer());
    VelmoAvatarSpawnManager::Instance()->OnJoinedRoom();
    StartVoice();
}

void VelmoPlayerManager::StartVoice()
{
    VoiceComms& comms = *VelmoVoiceCommsManager::Instance()->VoiceComm();
    recorder->StartBroadcast(comms);
    comms.ResetMicrophoneCapture();
    StartRoutine(WaitAndInitVoiceChat());
}

Routine VelmoPlayerManager::WaitAndInitVoiceChat()
{
    co_await Seconds(VoiceStartUpSeconds);
    const Handle<VelmoVoiceCommsManager> voice = VelmoVoiceCommsManager::Instance();
    CmdSetPlayerVoiceId(voice->GetVoiceName());
    voice->VoiceComm()->SetMuted(true);
    co_await NextFrame();
    voice->VoiceComm()->SetMuted(voice->mutedByUser);
    VelmoMicManager::RestartMic();
}

void VelmoPlayerManager::Start()
{
    log::Info("Player object {} starts: isServer={} isLocalPlayer={}", Identity().Id(), IsServer(), IsLocalPlayer());
    VelmoBackgroundManager::Instance()->OnPlayerAdded(*this);
    PlayerList().emplace_back(this);
    StartRoutine(Register());
}

Routine VelmoPlayerManager::Register()
{
    while (objectRole.Value() == Role::Undefined)
        co_await NextFrame();
    if (objectRole.Value() == Role::Host)
        CurrentRegistry().host = this;
    log::Info("このプレイヤーオブジェクトのRole={0}", ToString(objectRole.Value()));
    RoomManager().AddNewPlayer(*this);
    // One who found the room full has left it by now.
    if (!IsSpawned())
        co_return;
    for (const Handle<OnlineAvatar>& avatar : OnlineAvatars())
        avatar->JoinPlayer();
}

void VelmoPlayerManager::OnDestroy()
{
    log::Info("Player object {} is destroyed", Identity().Id());
    const Handle<VelmoGameManager> game = VelmoGameManager::Instance();
    if (!game || game->Object().IsBeingDestroyed())
        return;

    Registry& registry = CurrentRegistry();
    std::erase(registry.players, this);
    if (registry.local == this)
        registry.local = {};
    if (registry.host == this)
        registry.host = {};
    RoomManager().UpdatePlayerList();
    for (const Handle<OnlineAvatar>& avatar : OnlineAvatars())
        avatar->LeftPlayer();
}

void VelmoPlayerManager::AcceptUserId(const NullableString& userId)
{
    // A second id would be replayed that user's private lines.
    if (userId.value_or("").empty() || playerUserId.Value().value_or(*userId) != userId)
        throw ProtocolError("the user id is empty or not the first");
    playerUserId.Set(userId);
}

void VelmoPlayerManager::AcceptNickName(const NullableString& name)
{
    if (name && name->size() > LongestNickName)
        throw ProtocolError("the nick name is too long");
    // Each entry of the chat log begins with a nick name, so a line break in one would forge an entry.
    playerNickName.Set(name ? NullableString(OnOneLine(*name)) : std::nullopt);
}

void VelmoPlayerManager::AcceptRole(bool isHost)
{
    if (!playerUserId.Value())
        throw ProtocolError("the role came before the user id");
    objectRole.Set(isHost && IsLocalPlayer() ? Role::Host : Role::Client);
}

void VelmoPlayerManager::ObeyKick(KickReason reason) const
{
    if (!IsLocalPlayer())
        return;
    log::Info("You have been kicked from the server. Reason: {0}", ToString(reason));
    VelmoGameManager& game = *VelmoGameManager::Instance();
    game.ShowDialog(VelmoRoomManager::ReasonMessages(reason));
    game.DisconnectedWithReason = true;
    VelmoNetworkManager::Instance()->StopClient();
}

void VelmoPlayerManager::OnPlayerUserIdChanged(const NullableString& oldValue, const NullableString& newValue)
{
    LogChange("PlayerUserId", oldValue, newValue);
    if (IsServer() && !IsLocalPlayer() && VelmoRoomManager::HasPlaceInRoom(*Identity().Owner()))
        VelmoChatManager::Instance()->SendPreviousChatLogsToNewPlayer(*newValue);
}

void VelmoPlayerManager::OnPlayerGameIdChanged(const NullableString& oldValue, const NullableString& newValue)
{
    LogChange("PlayerGameId", oldValue, newValue);
}

void VelmoPlayerManager::OnPlayerNickNameChanged(const NullableString& oldValue, const NullableString& newValue)
{
    LogChange("PlayerNickName", oldValue, newValue);
    RoomManager().UpdatePlayerList();
}

void VelmoPlayerManager::OnPlayerVoiceIdChanged(const NullableString& oldValue, const NullableString& newValue)
{
    LogChange("VoiceId", oldValue, newValue);
}

} // namespace velmo

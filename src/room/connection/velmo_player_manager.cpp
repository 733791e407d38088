/*
 * Registers the players of the current world and takes a player object from its start to its
 * destruction. The owner's copy sends its user id and role to the host and sets up its voice. A
 * starting copy joins the list at once, but Register waits for the synced role before the room
 * manager and the avatars are told. OnDestroy takes the player out of the registry and then has
 * the room manager and the avatars catch up.
 */
#include "room/connection/velmo_player_manager.h"

#include "core/game/velmo_game_manager.h"
#include "room/chat/velmo_player_text_chat_manager.h"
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
    // The registry belongs to the world and not to a static variable, so separate worlds do not
    // share players.
    return World::Current().State<Registry>();
}

VelmoRoomManager& RoomManager()
{
    return *VelmoGameManager::Instance()->RoomManager<VelmoRoomManager>();
}

// Returns a copy, so the loops over it stay valid even if JoinPlayer or LeftPlayer changes the
// manager's list.
std::vector<Handle<OnlineAvatar>> OnlineAvatars()
{
    return VelmoAvatarSpawnManager::Instance()->avatarManager->OnlineAvatarInstanceList;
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
        // Two empty optionals compare equal, so without the first test a missing id would match a
        // player whose id has not arrived yet.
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
    // The host may alter the name or add a number to it, so playerNickName can differ from what
    // was sent.
    if (IsLocalPlayer())
        CmdSetPlayerNickName(name);
}

void VelmoPlayerManager::UpdatePositionIndex(int index)
{
    log::Info("player {0}の位置インデックスを更新 -> {1}", Identity().Id(), index);
    positionIndex_ = index;
}

void VelmoPlayerManager::OnStartLocalPlayer()
{
    CurrentRegistry().local = this;
    // The id has to go before the role: AcceptRole throws a ProtocolError while the user id is
    // unset.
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
    // The host stores the id of the owner's connection whatever is sent here; a different one only
    // brings a warning.
    CmdSetPlayerVoiceId(voice->GetVoiceName());
    voice->VoiceComm()->SetMuted(true);
    co_await NextFrame();
    // Restores the user's own choice instead of simply unmuting, and reads it after the frame so
    // that a late change counts.
    voice->VoiceComm()->SetMuted(voice->mutedByUser);
    VelmoMicManager::RestartMic();
}

void VelmoPlayerManager::Start()
{
    log::Info("Player object {} starts: isServer={} isLocalPlayer={}", Identity().Id(), IsServer(), IsLocalPlayer());
    VelmoBackgroundManager::Instance()->OnPlayerAdded(*this);
    // The player is listed before its role is known, so readers of the list can meet one that is
    // still Undefined.
    PlayerList().emplace_back(this);
    StartRoutine(Register());
}

Routine VelmoPlayerManager::Register()
{
    while (objectRole.Value() == Role::Undefined)
        co_await NextFrame();
    // Set before AddNewPlayer, so that HostPlayer already answers while the room manager takes the
    // player in.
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
    // Once the game manager is gone or going, the room manager can no longer be reached through
    // it, so the clean-up is skipped.
    if (!game || game->Object().IsBeingDestroyed())
        return;

    Registry& registry = CurrentRegistry();
    // Comes before UpdatePlayerList, which would otherwise still find this player in the list.
    std::erase(registry.players, this);
    if (registry.local == this)
        registry.local = {};
    if (registry.host == this)
        registry.host = {};
    RoomManager().UpdatePlayerList();
    for (const Handle<OnlineAvatar>& avatar : OnlineAvatars())
        avatar->LeftPlayer();
}

} // namespace velmo

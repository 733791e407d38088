// What the peers tell each other about a player: the host's checks of what its owner claims, the changes that
// reach every copy, and the host's word to leave.

#include "room/connection/velmo_player_manager.h"

#include "core/game/velmo_game_manager.h"
#include "platform/audio/scene/voice_comms.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/nick_names.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"

#include <algorithm>

namespace velmo {
namespace {

void LogChange(std::string_view what, const NullableString& oldValue, const NullableString& newValue)
{
    log::Info("{} changed from {} to {}", what, oldValue.value_or(""), newValue.value_or(""));
}

} // namespace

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
    if (!name)
        return playerNickName.Set(std::nullopt);
    // Each entry of the chat log begins with a nick name and a colon, so neither may come from a name.
    const std::string wanted = ShownNickName(*name);
    // What was not UTF-8 has become three bytes a byte.
    if (wanted.size() > LongestNickName)
        throw ProtocolError("the nick name is too long");
    // The host keeps to the rule that every honest client keeps, so that nobody can pose as another in the room.
    const auto isTaken = [this](const std::string& key) {
        return std::ranges::any_of(PlayerList(), [&](const Handle<VelmoPlayerManager>& other) {
            const NullableString& held = other->playerNickName.Value();
            return other.Get() != this && held && NickNameKey(*held) == key;
        });
    };
    const std::string candidate = FirstFreeNickName(wanted, isTaken);
    if (candidate != wanted && !std::exchange(warnedOfNickName_, true))
        log::Warning("{} asked for a nick name that another in the room holds, and got a number added.",
                     Identity().Owner()->ToString());
    playerNickName.Set(candidate);
}

void VelmoPlayerManager::AcceptVoiceId(const NullableString& id)
{
    // The voice id names the speaker whose voice a label follows, and the host knows each connection's own.
    const std::string own = VoiceIdOf(Identity().Owner()->Id());
    if (id != own && !std::exchange(warnedOfVoiceId_, true))
        log::Warning("{} claimed another voice id, and was given its own.", Identity().Owner()->ToString());
    voiceId.Set(own);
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
    if (!IsServer() || IsLocalPlayer())
        return;
    // What was said before comes first, so a client that missed it must not hear what follows either.
    place_ = VelmoRoomManager::FreePlaceFor(*Identity().Owner());
    if (place_)
        VelmoChatManager::Instance()->SendPreviousChatLogsToNewPlayer(*newValue);
}

void VelmoPlayerManager::OnPlayerGameIdChanged(const NullableString& oldValue, const NullableString& newValue)
{
    LogChange("PlayerGameId", oldValue, newValue);
}

void VelmoPlayerManager::OnPlayerNickNameChanged(const NullableString&, const NullableString&)
{
    log::Info("PlayerNickName of player {} changed", Identity().Id());
    VelmoGameManager::Instance()->RoomManager<VelmoRoomManager>()->UpdatePlayerList();
}

void VelmoPlayerManager::OnPlayerVoiceIdChanged(const NullableString& oldValue, const NullableString& newValue)
{
    LogChange("VoiceId", oldValue, newValue);
}

} // namespace velmo

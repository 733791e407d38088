#pragma once

#include "platform/audio/scene/voice_broadcaster.h"
#include "platform/net/remote_call.h"
#include "platform/net/sync_var.h"
#include "room/chat/chat_budget.h"
#include "room/connection/encodings.h"

namespace velmo {

class OnlineAvatarManager;
class VelmoImageSharingManager;
class VelmoSyncBackgroundManager;
class VelmoPlayerTextChatManager;

/// One user in the room, and the registry of all of them.
class VelmoPlayerManager : public NetworkComponent {
public:
    using Role = PlayerRole;
    using List = std::vector<Handle<VelmoPlayerManager>>;

    /// In bytes. It is more than a text field holds, and the host closes a client that gives a longer one.
    static constexpr std::size_t LongestNickName = 3 * 1024;

    /// The players that have started on this peer, in that order until the seating sorts them by network id.
    static List& PlayerList();
    static Handle<VelmoPlayerManager> LocalPlayer();
    /// Empty until the host's object has started and its role is known.
    static Handle<VelmoPlayerManager> HostPlayer();
    /// The player of one of the host's connections; empty until it has one.
    static Handle<VelmoPlayerManager> Of(const NetworkConnection& connection);
    /// The first in the list; empty when there is none, or no id.
    static Handle<VelmoPlayerManager> WithUserId(const NullableString& userId);

    Handle<VelmoSyncBackgroundManager> syncBackground;
    Handle<VelmoImageSharingManager> imageSharing;
    Handle<VoiceBroadcaster> recorder;

    /// Wherever the role is known, so is the user id. Neither changes afterwards.
    SyncVar<Role> objectRole{this};
    SyncVar<NullableString> playerUserId{this, &VelmoPlayerManager::OnPlayerUserIdChanged};
    SyncVar<NullableString> playerGameId{this, &VelmoPlayerManager::OnPlayerGameIdChanged};
    SyncVar<NullableString> playerNickName{this, &VelmoPlayerManager::OnPlayerNickNameChanged};
    SyncVar<NullableString> voiceId{this, &VelmoPlayerManager::OnPlayerVoiceIdChanged};

    /// The host takes one id that is not empty, and then the role. Only its own client can be `Host`.
    Command<NullableString> CmdSetPlayerUserId{this, &VelmoPlayerManager::AcceptUserId};
    Command<NullableString> CmdSetPlayerNickName{this, &VelmoPlayerManager::AcceptNickName};
    /// The host makes the nick name unique in the room, and the voice id that of the owner's connection.
    Command<NullableString> CmdSetPlayerVoiceId{this, &VelmoPlayerManager::AcceptVoiceId};
    Command<bool> CmdSetObjectRole{this, &VelmoPlayerManager::AcceptRole};
    /// The owner tells its user why, and leaves.
    ClientCall<KickReason> RpcKickWithReason{this, &VelmoPlayerManager::ObeyKick};

    Handle<OnlineAvatarManager> AvatarManager() const;
    Handle<VelmoSyncBackgroundManager> SyncBackground() const { return syncBackground; }
    Handle<VelmoImageSharingManager> ImageSharing() const { return imageSharing; }
    Handle<VoiceBroadcaster> Recorder() const { return recorder; }
    Handle<VelmoPlayerTextChatManager> TextChatManager() const;

    /// Does nothing unless this is the local player.
    void SetPlayerNickName(const std::string& name) const;

    /// On the host: the place in the room that this client took when its user id arrived, which its chat lines draw
    /// on; the counselor's for the host's own. None for a client that was beyond the room's limit then: it hears
    /// nothing and is heard by nobody, even once a place comes free before it has left.
    std::optional<int> ChatPlace() const
    {
        return IsLocalPlayer() ? std::optional(ChatBudget::CounselorPlace) : place_;
    }
    /// On the host: whether this client is sent what is said.
    bool HearsTheChat() const { return ChatPlace().has_value(); }

    /// The seat, counted round the circle from the local player's.
    int PositionIndex() const { return positionIndex_; }
    void UpdatePositionIndex(int index);

private:
    void OnStartLocalPlayer() override;
    void Start() override;
    void OnDestroy() override;

    Routine Register();
    void StartVoice();
    Routine WaitAndInitVoiceChat();

    void AcceptUserId(const NullableString& userId);
    void AcceptNickName(const NullableString& name);
    void AcceptVoiceId(const NullableString& id);
    void AcceptRole(bool isHost);
    void ObeyKick(KickReason reason) const;

    void OnPlayerUserIdChanged(const NullableString& oldValue, const NullableString& newValue);
    void OnPlayerGameIdChanged(const NullableString& oldValue, const NullableString& newValue);
    void OnPlayerNickNameChanged(const NullableString& oldValue, const NullableString& newValue);
    void OnPlayerVoiceIdChanged(const NullableString& oldValue, const NullableString& newValue);

    int positionIndex_ = 0;
    std::optional<int> place_;
    /// On the host: each kind of false claim is logged once.
    bool warnedOfNickName_ = false;
    bool warnedOfVoiceId_ = false;
};

} // namespace velmo

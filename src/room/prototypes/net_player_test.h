#pragma once

#include "platform/net/remote_call.h"
#include "platform/net/sync_var.h"
#include "platform/render/camera.h"

namespace velmo {

/// The prototypes' player: a name, a voice id, and a camera that only its owner looks through. The name stays unset in
/// a scene without a `SimpleMultiplayerController`, and the voice id in one without a `VoiceCommsTextChat`.
class NetPlayerTest : public NetworkComponent {
public:
    using List = std::vector<Handle<NetPlayerTest>>;

    /// In the order of their starts.
    static List& PlayerList();

    Handle<Camera> myCamera;
    Handle<NetworkIdentity> networkIdentity;

    SyncVar<NullableString> playerName{this, &NetPlayerTest::OnPlayerNameChanged};
    SyncVar<NullableString> voiceId{this, &NetPlayerTest::OnPlayerVoiceIdChanged};

    Command<NullableString> CmdSetPlayerName{this, [this](const NullableString& name) { playerName.Set(name); }};

    /// Does nothing unless this is the local player.
    void SetPlayerName(const std::string& name) const;

private:
    void OnStartLocalPlayer() override;
    void Start() override;
    void OnDestroy() override;

    Routine WaitAndSetVoiceId();
    void OnPlayerNameChanged(const NullableString& oldValue, const NullableString& newValue);
    void OnPlayerVoiceIdChanged(const NullableString& oldValue, const NullableString& newValue);

    Command<NullableString> CmdSetVoiceId{this, [this](const NullableString& id) { voiceId.Set(id); }};
};

} // namespace velmo

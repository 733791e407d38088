/*
 * Keeps the current world's player objects in a list, from Start to OnDestroy, and sends the local
 * player's name and voice id through commands.
 */
#include "room/prototypes/net_player_test.h"

#include "room/prototypes/simple_multiplayer_controller.h"
#include "room/prototypes/voice_comms_text_chat.h"

namespace velmo {

NetPlayerTest::List& NetPlayerTest::PlayerList()
{
    // The list belongs to the world, so separate worlds do not share players.
    return World::Current().State<List>();
}

void NetPlayerTest::SetPlayerName(const std::string& name) const
{
    // Copies of other peers' players ignore the call, so each name comes from its owner.
    if (IsLocalPlayer())
        CmdSetPlayerName(name);
}

void NetPlayerTest::OnStartLocalPlayer()
{
    if (const auto controller = SimpleMultiplayerController::Instance())
        SetPlayerName(controller->MyNickName());
    StartRoutine(WaitAndSetVoiceId());
}

void NetPlayerTest::Start()
{
    networkIdentity = Identity();
    PlayerList().emplace_back(this);
    if (IsLocalPlayer())
        return log::Info("This is the local player.");
    log::Info("This is a remote player.");
    // Switches off the remote player's camera object, leaving only the local player's own active.
    myCamera->Object().SetActive(false);
}

void NetPlayerTest::OnDestroy()
{
    std::erase(PlayerList(), Handle<NetPlayerTest>(this));
}

Routine NetPlayerTest::WaitAndSetVoiceId()
{
    co_await Seconds(1);
    // Without a chat instance after the one-second wait, no voice id is sent, and there is no
    // second try.
    if (const auto chat = VoiceCommsTextChat::Instance())
        CmdSetVoiceId(chat->GetVoiceName());
}

void NetPlayerTest::OnPlayerNameChanged(const NullableString& oldValue, const NullableString& newValue)
{
    log::Info("Player name changed from {} to {}", oldValue.value_or(""), newValue.value_or(""));
}

void NetPlayerTest::OnPlayerVoiceIdChanged(const NullableString& oldValue, const NullableString& newValue)
{
    log::Info("Player voice id changed from {} to {}", oldValue.value_or(""), newValue.value_or(""));
}

} // namespace velmo

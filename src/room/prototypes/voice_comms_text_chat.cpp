/*
 * Sends typed lines over the voice system's text channel and raises one event for sent and
 * received lines alike, so a listener needs a single handler. Start must have set voiceComms
 * before a line is sent or the local voice name is asked for. Lines that fail a check are logged
 * and go no further.
 */
#include "room/prototypes/voice_comms_text_chat.h"

#include "platform/net/network_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "room/prototypes/net_player_test.h"

namespace velmo {

namespace {

/// The players are a counseling room's or a prototype's, by the scene.
template <class Predicate>
bool AnyPlayer(Predicate predicate)
{
    // The two lists hold different player types, so a predicate has to be generic and use only
    // what both offer, such as IsLocalPlayer and voiceId.
    return std::ranges::any_of(VelmoPlayerManager::PlayerList(), predicate)
        || std::ranges::any_of(NetPlayerTest::PlayerList(), predicate);
}

} // namespace

bool VoiceCommsTextChat::IsConnected() const
{
    const Handle<NetworkManager> network = GetWorld().FindComponent<NetworkManager>();
    return network && network->IsClientConnected();
}

void VoiceCommsTextChat::SendTextMessage(const std::string& recipient, const std::string& message)
{
    log::Info("SendTextMessage To:{} Msg:{}", recipient, message);
    if (recipient.empty() || message.empty())
        return log::Info("送信先または本文が未設定");
    if (!AnyPlayer([](const auto& player) { return player->IsLocalPlayer(); }))
        return log::Warning("The line was not sent: there is no local player.");

    // Whatever differs from the channel's name counts as a voice id: with the default "Global",
    // the text "global" is looked up among the players.
    const bool isPrivate = recipient != PublicChannelName;
    if (!isPrivate) {
        voiceComms->text.Send(recipient, message);
    } else if (AnyPlayer([&](const auto& player) { return player->voiceId.Value() == recipient; })) {
        log::Info("Whispering to {}", recipient);
        voiceComms->text.Whisper(recipient, message);
    } else {
        return log::Info("個別送信を試みたが[{}]が見つからない", recipient);
    }
    log::Info("Sent message to {}: {}", recipient, message);
    // Reached only after a send. The early returns above skip the event, and that keeps an unsent
    // line in the sender's field.
    OnTextMessageReceived.Raise(GetVoiceName(), isPrivate, recipient, message);
}

void VoiceCommsTextChat::Start()
{
    voiceComms = Object().GetComponent<VoiceComms>();
    voiceComms->text.onMessageReceived.Subscribe(this, &VoiceCommsTextChat::OnMessageReceived);
}

void VoiceCommsTextChat::OnMessageReceived(const VoiceTextMessage& message)
{
    log::Info("Received message from {}: {}", message.sender, message.text);
    OnTextMessageReceived.Raise(message.sender, message.toPlayer, message.recipient, message.text);
}

} // namespace velmo

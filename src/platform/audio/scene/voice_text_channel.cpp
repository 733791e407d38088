/*
 * Carries text from a player's relay to the host and out to the addressed clients. `Send` and
 * `Whisper` share one command, told apart by its flag; `Forward` picks the receivers and `Deliver`
 * raises the event on the scene's channel.
 */
#include "platform/audio/scene/voice_text_channel.h"

#include "platform/audio/scene/voice_comms.h"
#include "platform/scene/world.h"

namespace velmo {

void VoiceTextChannel::Send(const std::string& channel, const std::string& text) const
{
    if (relay_)
        relay_->cmdSend_(false, channel, text);
}

void VoiceTextChannel::Whisper(const std::string& voiceId, const std::string& text) const
{
    if (relay_)
        relay_->cmdSend_(true, voiceId, text);
}

void VoiceTextRelay::OnStartLocalPlayer()
{
    Channel().relay_ = this;
}

void VoiceTextRelay::Forward(bool toPlayer, NullableString recipient, NullableString text)
{
    // The sender is taken from the object's owner, not from an argument, so a message bears the id
    // of the peer that owns the relay.
    const transport::PeerId sender = Identity().Owner()->Id();
    const auto isAddressed = [&](const NetworkConnection& client) {
        // If peer 3 whispers to "5", only client 5 passes; on a channel everyone but 3 does.
        return client.Id() != sender && (!toPlayer || VoiceIdOf(client.Id()) == recipient);
    };
    rpcDeliver_.Where(isAddressed, VoiceIdOf(sender), toPlayer, recipient, text);
}

void VoiceTextRelay::Deliver(NullableString sender, bool toPlayer, NullableString recipient, NullableString text)
{
    Channel().onMessageReceived.Raise({sender.value_or(""), toPlayer, recipient.value_or(""), text.value_or("")});
}

VoiceTextChannel& VoiceTextRelay::Channel() const
{
    return GetWorld().FindComponent<VoiceComms>()->text;
}

} // namespace velmo

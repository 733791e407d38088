#pragma once

#include "platform/base/event.h"
#include "platform/net/remote_call.h"

namespace velmo {

struct VoiceTextMessage {
    /// A voice id, stamped by the host.
    std::string sender;
    /// Whether `recipient` is a player's voice id and not a channel's name.
    bool toPlayer = false;
    std::string recipient;
    std::string text;
};

class VoiceTextRelay;

/// Text between voice ids. Every peer hears every channel, and nobody is sent their own messages. Nothing is sent
/// until the local player's object, with a `VoiceTextRelay` on it, has started.
class VoiceTextChannel {
public:
    Event<const VoiceTextMessage&> onMessageReceived;

    void Send(const std::string& channel, const std::string& text) const;
    /// Reaches that player alone.
    void Whisper(const std::string& voiceId, const std::string& text) const;

private:
    friend class VoiceTextRelay;

    Handle<VoiceTextRelay> relay_;
};

/// Carries the text channel of the scene's `VoiceComms` through a player object.
class VoiceTextRelay : public NetworkComponent {
protected:
    void OnStartLocalPlayer() override;

private:
    friend class VoiceTextChannel;

    void Forward(bool toPlayer, NullableString recipient, NullableString text);
    void Deliver(NullableString sender, bool toPlayer, NullableString recipient, NullableString text);
    VoiceTextChannel& Channel() const;

    Command<bool, NullableString, NullableString> cmdSend_{this, &VoiceTextRelay::Forward};
    ClientCall<NullableString, bool, NullableString, NullableString> rpcDeliver_{this, &VoiceTextRelay::Deliver};
};

} // namespace velmo

#pragma once

#include "platform/audio/scene/voice_comms.h"
#include "platform/scene/one_per_world.h"

namespace velmo {

/// A chat over the text channel of the `VoiceComms` on its object.
class VoiceCommsTextChat : public Component, public OnePerWorld<VoiceCommsTextChat> {
public:
    Handle<VoiceComms> voiceComms;
    std::string PublicChannelName = "Global";
    /// Sender, whether it is private, recipient and message; also for the lines that this peer sends.
    Event<const std::string&, bool, const std::string&, const std::string&> OnTextMessageReceived;

    bool IsConnected() const;
    std::string GetVoiceName() const { return voiceComms->LocalPlayerName(); }

    /// The recipient is the public channel or a player's voice id. What cannot be sent is logged.
    void SendTextMessage(const std::string& recipient, const std::string& message);

private:
    void Start() override;
    void OnMessageReceived(const VoiceTextMessage& message);
};

} // namespace velmo

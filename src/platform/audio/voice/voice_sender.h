#pragma once

#include "platform/audio/voice/speech_gate.h"
#include "platform/audio/voice/voice_codec.h"
#include "platform/audio/voice/voice_packet.h"

namespace velmo::audio {

/// Turns a microphone's cleaned frames into packets, leaving out the silence. For one thread at a time.
class VoiceSender {
public:
    /// Takes every frame in turn. While `muted` there is no packet, not even one that ends the speech.
    std::optional<VoicePacket> Process(const Frame& frame, bool muted);

private:
    SpeechGate gate_;
    VoiceEncoder encoder_;
    std::uint32_t frames_ = 0;
    bool sending_ = false;
};

} // namespace velmo::audio

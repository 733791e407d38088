#pragma once

#include "platform/audio/engine/speaker.h"
#include "platform/audio/voice/jitter_buffer.h"
#include "platform/audio/voice/voice_activity.h"
#include "platform/transport/peer.h"

namespace velmo::audio {

/// The voices of everyone else in one room. Every function may be called from any thread.
class VoiceReceiver final : public Playable {
public:
    /// Drops a malformed packet.
    void Receive(transport::PeerId speaker, ByteView bytes);

    VoiceActivity ActivityOf(transport::PeerId speaker);

    bool MixInto(std::span<float> output) override;

private:
    struct Voice {
        JitterBuffer buffer;
        VoiceActivity activity;
        std::uint64_t heardAt = 0;
    };

    std::mutex mutex_;
    std::map<transport::PeerId, Voice> voices_;
    std::uint64_t packets_ = 0;
};

} // namespace velmo::audio

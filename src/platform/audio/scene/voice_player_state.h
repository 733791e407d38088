#pragma once

#include "platform/base/handle.h"

#include <cstdint>

namespace velmo {

namespace audio {
struct VoiceActivity;
}

/// Whether one person is talking, refreshed every frame.
class VoicePlayerState : public Referable {
public:
    bool IsSpeaking() const { return speaking_; }
    /// The level of the voice, from 0 to 1; ordinary speech is near 0.1.
    float Amplitude() const { return amplitude_; }

    void Follow(const audio::VoiceActivity& activity, float deltaTime);

private:
    std::int64_t frame_ = -1;
    float secondsSincePacket_ = 0;
    bool speaking_ = false;
    float amplitude_ = 0;
};

} // namespace velmo

#pragma once

#include "platform/audio/samples.h"

#include <cstdint>
#include <memory>

namespace webrtc {
class AudioProcessing;
}

namespace velmo::audio {

/// Takes the loudspeaker's echo, rumble and steady noise out of one microphone's sound, which it delays by 14 ms.
/// It rests, and costs nothing, while the microphone is blank. For one thread at a time.
class VoiceCleaner {
public:
    VoiceCleaner();
    ~VoiceCleaner();

    /// Cleans in place. The echo of `played`, a frame of the speaker's, is expected after `echoDelayMilliseconds`.
    void Clean(Frame& captured, const Frame& played, int echoDelayMilliseconds);

private:
    std::unique_ptr<webrtc::AudioProcessing> processing_;
    int framesUntilRest_ = 0;
    std::uint64_t framesCleaned_ = 0;
};

} // namespace velmo::audio

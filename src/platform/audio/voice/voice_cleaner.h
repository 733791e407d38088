#pragma once

#include "platform/audio/samples.h"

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

    /// Takes each frame that goes to the speaker, before the microphone can have heard it.
    void NotePlayed(const Frame& played);

    /// Cleans in place. `echoDelayMilliseconds` is the latency of the speaker and the microphone together.
    void Clean(Frame& captured, int echoDelayMilliseconds);

private:
    std::unique_ptr<webrtc::AudioProcessing> processing_;
    int framesUntilRest_ = 0;
    int playedFramesUntilSkip_;
};

} // namespace velmo::audio

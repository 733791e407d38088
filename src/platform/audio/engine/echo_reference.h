#pragma once

#include "platform/audio/engine/speaker.h"

#include <limits>
#include <optional>

namespace velmo::audio {

/// Pairs each frame of a microphone with what the speaker played, for the echo canceller. That can cancel only an
/// echo whose cause it has already been given, and has to learn anew whenever the two shift. So every sample that
/// the speaker played is handed on once and in order, however unevenly the callbacks come. Where the speaker has
/// nothing new, as when it runs dry and its device plays silence, the frame is filled with silence and the sound
/// resumes where it stopped, just as the device's does. Only a lasting surplus, as when the two devices' clocks
/// drift apart, is skipped.
class EchoReference {
public:
    /// Call once for each captured frame. It starts `lag` samples behind the speaker's newest frame, and returns
    /// there when it has lastingly fallen further behind.
    Frame Next(Speaker& speaker, int lag);

private:
    /// Where in the speaker's sound the next frame starts.
    std::optional<std::int64_t> cursor_;
    /// The least that the speaker had played beyond a frame since the last check.
    std::int64_t leastAhead_ = std::numeric_limits<std::int64_t>::max();
    int framesSinceCheck_ = 0;
};

} // namespace velmo::audio

#pragma once

#include "platform/audio/engine/speaker.h"

#include <limits>
#include <optional>

namespace velmo::audio {

/// Pairs each frame of a microphone with one frame of what the speaker played, for the echo canceller. That can
/// cancel only an echo whose cause it has already been given, and has to learn anew whenever the two shift. So the
/// frames follow each other without a seam however unevenly the callbacks come, and move only when the two devices
/// have lastingly drifted apart.
class EchoReference {
public:
    /// Call once for each captured frame. It aims to stay `lag` samples behind the speaker's newest.
    Frame Next(Speaker& speaker, int lag);

private:
    struct Lags {
        std::int64_t least = std::numeric_limits<std::int64_t>::max();
        std::int64_t most = std::numeric_limits<std::int64_t>::min();
        int count = 0;
    };

    /// Where in the speaker's sound the next frame starts.
    std::optional<std::int64_t> cursor_;
    Lags recent_;
};

} // namespace velmo::audio

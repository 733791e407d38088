#pragma once

#include <array>
#include <cstddef>

namespace velmo::audio {

/// Tells speech from silence, frame by frame. It opens on the very frame that rises above the room's noise, so no
/// word loses its start and nothing has to be held back, and it stays open through short pauses.
class SpeechGate {
public:
    /// Takes the level of the next frame and tells whether that frame is to be sent.
    bool Pass(float level);

private:
    float NoiseFloor(float level);

    /// The quietest frame of each of the last half seconds.
    std::array<float, 8> minima_{};
    std::size_t frames_ = 0;
    int framesUntilShut_ = 0;
};

} // namespace velmo::audio

/*
 * Compares each frame's level with a threshold set from the recent noise floor, and holds the gate
 * open for a while after the last loud frame.
 */
#include "platform/audio/voice/speech_gate.h"

#include <algorithm>

namespace velmo::audio {
namespace {

constexpr float QuietestSpeech = 0.0007f; // -63 dB
constexpr float AlwaysSpeech = 0.02f; // -34 dB: a long, even sound is not taken for noise
constexpr float RiseOverNoise = 3.5f;
constexpr int HangoverFrames = 30;
constexpr std::size_t FramesPerMinimum = 50;

} // namespace

bool SpeechGate::Pass(float level)
{
    const float threshold = std::clamp(NoiseFloor(level) * RiseOverNoise, QuietestSpeech, AlwaysSpeech);
    // A loud frame sets the count to 30, so 29 quieter frames still pass after it and the
    // thirtieth shuts the gate.
    framesUntilShut_ = level > threshold ? HangoverFrames : std::max(framesUntilShut_ - 1, 0);
    return framesUntilShut_ > 0;
}

float SpeechGate::NoiseFloor(float level)
{
    float& minimum = minima_[frames_ / FramesPerMinimum % minima_.size()];
    // The first frame of each block of 50 overwrites its slot, discarding the oldest minimum, so
    // the floor can rise again when the room gets louder.
    minimum = frames_ % FramesPerMinimum == 0 ? level : std::min(minimum, level);
    const std::size_t known = std::min(frames_++ / FramesPerMinimum + 1, minima_.size());
    return *std::min_element(minima_.begin(), minima_.begin() + known);
}

} // namespace velmo::audio

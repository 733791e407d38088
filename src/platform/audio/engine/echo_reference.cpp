#include "platform/audio/engine/echo_reference.h"

#include <algorithm>

namespace velmo::audio {
namespace {

constexpr int FramesBetweenChecks = 100;
/// More than late callbacks leave behind, which skipping would only turn into a shift.
constexpr int LastingSurplus = SamplesIn(10);
/// The speaker keeps a second; some of it may be overwritten while a frame is read.
constexpr std::int64_t OldestReadable = SampleRate - FrameSamples;

} // namespace

Frame EchoReference::Next(Speaker& speaker, int lag)
{
    const std::int64_t played = speaker.PlayedCount();
    const std::int64_t newest = played - FrameSamples;
    std::int64_t start = cursor_.value_or(newest - lag);
    if (played - start > OldestReadable)
        start = newest - lag;
    leastAhead_ = std::min(leastAhead_, newest - start);
    if (++framesSinceCheck_ == FramesBetweenChecks) {
        if (leastAhead_ > lag + LastingSurplus)
            start += leastAhead_ - lag;
        leastAhead_ = std::numeric_limits<std::int64_t>::max();
        framesSinceCheck_ = 0;
    }

    // The speaker may play more while the frame is read; that is handed on with the next frame.
    Frame frame = speaker.PlayedFrame(start);
    const std::int64_t ready = std::clamp<std::int64_t>(played - start, 0, FrameSamples);
    std::fill(frame.begin() + ready, frame.end(), 0.0f);
    cursor_ = start + ready;
    return frame;
}

} // namespace velmo::audio

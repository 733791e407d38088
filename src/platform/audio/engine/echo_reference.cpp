#include "platform/audio/engine/echo_reference.h"

#include <utility>

namespace velmo::audio {
namespace {

constexpr int FramesBetweenChecks = 30;
constexpr int Tolerance = SamplesIn(3);

} // namespace

Frame EchoReference::Next(Speaker& speaker, int lag)
{
    const std::int64_t newest = speaker.PlayedCount() - FrameSamples;
    std::int64_t start = cursor_.value_or(newest - lag);
    recent_ = {std::min(recent_.least, newest - start), std::max(recent_.most, newest - start), recent_.count + 1};
    if (recent_.count == FramesBetweenChecks) {
        const Lags lags = std::exchange(recent_, {});
        if (lags.most < lag / 2 - Tolerance)
            start += lags.most - lag;
        else if (lags.least > lag * 3 / 2 + Tolerance)
            start += lags.least - lag;
    }
    cursor_ = start + FrameSamples;
    return speaker.PlayedFrame(start);
}

} // namespace velmo::audio

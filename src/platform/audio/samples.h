#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace velmo::audio {

/// All sound is mono at this rate, as floats from -1 to 1.
constexpr int SampleRate = 48000;

constexpr int SamplesIn(int milliseconds)
{
    return SampleRate / 1000 * milliseconds;
}

/// Voice is cleaned, coded and sent in frames of 10 ms.
constexpr int FrameSamples = SamplesIn(10);

using Frame = std::array<float, FrameSamples>;
using Samples = std::vector<float>;
using SampleView = std::span<const float>;

/// The root mean square; 0 for no samples.
float Level(SampleView samples);

/// Whether every sample is exactly 0, which no live microphone gives.
bool IsBlank(SampleView samples);

/// Cuts a stream that comes in pieces of any size into frames.
class FrameAssembler {
public:
    template <class OnFrame>
    void Add(SampleView samples, OnFrame&& onFrame)
    {
        while (!samples.empty()) {
            const std::size_t count = std::min(samples.size(), frame_.size() - filled_);
            std::copy_n(samples.data(), count, frame_.data() + filled_);
            samples = samples.subspan(count);
            filled_ = (filled_ + count) % frame_.size();
            if (filled_ == 0)
                onFrame(frame_);
        }
    }

private:
    Frame frame_{};
    std::size_t filled_ = 0;
};

} // namespace velmo::audio

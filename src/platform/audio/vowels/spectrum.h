#pragma once

#include "platform/audio/samples.h"

#include <memory>

struct kiss_fftr_state;

namespace velmo::audio {

/// The power of 32 ms of sound from 0 to about 8 kHz, and its pitch.
struct Spectrum {
    static constexpr std::size_t BinCount = 257;

    std::array<float, BinCount> power{};
    float hertzPerBin = 0;
    /// In hertz; meaningless for sound without a pitch.
    float pitch = 0;
};

class SpectrumMeter {
public:
    explicit SpectrumMeter(int sampleRate = SampleRate);

    std::size_t WindowSize() const { return window_.size(); }

    /// `sound` holds `WindowSize()` samples.
    Spectrum Measure(SampleView sound) const;

private:
    using Plan = std::unique_ptr<kiss_fftr_state, void (*)(void*)>;

    float FindPitch(const Spectrum& spectrum) const;

    int sampleRate_;
    Samples window_;
    Plan forward_;
    Plan inverse_;
};

} // namespace velmo::audio

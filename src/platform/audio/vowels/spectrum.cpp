/*
 * Turns one window of sound into the power of its lowest 257 frequency bins and a pitch. The
 * window's length follows the sample rate, so a bin stays about 31.25 Hz wide, and the constants
 * counted in bins and lags rely on that. The pitch is read from the finished power by a second,
 * inverse transform.
 */
#include "platform/audio/vowels/spectrum.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include <kiss_fftr.h>

namespace velmo::audio {
namespace {

constexpr double WindowSeconds = 0.032;
constexpr int LagCount = 2 * (Spectrum::BinCount - 1);
constexpr std::size_t PitchBins = 64; // up to 2 kHz, where the harmonics stand clear
constexpr int ShortestLag = 32; // 500 Hz
constexpr int LongestLag = 230; // 70 Hz

Samples HannWindow(int sampleRate)
{
    // Halved, rounded and doubled to keep the length even, which kiss_fftr requires: 16000 Hz
    // gives 512 samples.
    Samples window(2 * std::lround(sampleRate * WindowSeconds / 2));
    for (std::size_t i = 0; i < window.size(); ++i)
        window[i] = static_cast<float>(std::pow(std::sin(std::numbers::pi * i / window.size()), 2));
    return window;
}

} // namespace

SpectrumMeter::SpectrumMeter(int sampleRate)
    : sampleRate_(sampleRate)
    , window_(HannWindow(sampleRate))
    , forward_(kiss_fftr_alloc(static_cast<int>(window_.size()), 0, nullptr, nullptr), std::free)
    , inverse_(kiss_fftr_alloc(LagCount, 1, nullptr, nullptr), std::free)
{
}

Spectrum SpectrumMeter::Measure(SampleView sound) const
{
    Samples windowed(window_.size());
    std::ranges::transform(window_, sound, windowed.begin(), std::multiplies());
    // At 8000 Hz the transform fills only 129 bins; the others stay zero, so the loop below can
    // still read 257.
    std::vector<kiss_fft_cpx> bins(std::max(window_.size() / 2 + 1, Spectrum::BinCount));
    kiss_fftr(forward_.get(), windowed.data(), bins.data());

    Spectrum spectrum{.hertzPerBin = static_cast<float>(sampleRate_) / static_cast<float>(window_.size())};
    for (std::size_t i = 0; i < Spectrum::BinCount; ++i)
        spectrum.power[i] = bins[i].r * bins[i].r + bins[i].i * bins[i].i;
    spectrum.pitch = FindPitch(spectrum);
    return spectrum;
}

float SpectrumMeter::FindPitch(const Spectrum& spectrum) const
{
    // An autocorrelation of magnitudes rather than powers, so that one strong formant does not pass for the pitch.
    std::array<kiss_fft_cpx, Spectrum::BinCount> magnitudes{};
    for (std::size_t i = 0; i < PitchBins; ++i)
        magnitudes[i].r = std::sqrt(spectrum.power[i]);
    std::array<float, LagCount> likeness;
    kiss_fftri(inverse_.get(), magnitudes.data(), likeness.data());
    // Harmonics of 125 Hz lie 4 bins apart and peak at lag 512 / 4 = 128, which gives 31.25 * 512
    // / 128 = 125 Hz.
    const auto lag = std::max_element(&likeness[ShortestLag], &likeness[LongestLag]) - likeness.data();
    return spectrum.hertzPerBin * LagCount / static_cast<float>(lag);
}

} // namespace velmo::audio

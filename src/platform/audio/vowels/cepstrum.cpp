/*
 * Sums a power spectrum into 24 overlapping mel bands, takes their logarithms and describes the
 * resulting curve by its first twelve cosine components.
 */
#include "platform/audio/vowels/cepstrum.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace velmo::audio {
namespace {

constexpr std::size_t BandCount = 24;
constexpr float LowestHertz = 100;
constexpr float HighestHertz = 6000;
/// In band spacings. Wider than usual, to smooth over the far-apart harmonics of a high voice.
constexpr float BandReach = 1.5f;
constexpr float Emphasis = 2;
constexpr float FloorBelowPeak = 1e-5f;

using Bands = std::array<float, BandCount>;

float Mel(float hertz)
{
    // The usual constant factor is left out because it cancels when differences are divided by the
    // band spacing.
    return std::log1p(hertz / 700);
}

Bands MeasureBands(const Spectrum& spectrum, float stretch, float tilt)
{
    const float spacing = (Mel(HighestHertz) - Mel(LowestHertz)) / (BandCount + 1);
    Bands sums{};
    Bands weights{};
    for (std::size_t bin = 0; bin < Spectrum::BinCount; ++bin) {
        const float hertz = static_cast<float>(bin) * spectrum.hertzPerBin * stretch;
        // Each unit of exponent on power is 3 dB an octave. Adding LowestHertz keeps the base
        // above zero for bin 0.
        const float power = spectrum.power[bin] * std::pow((hertz + LowestHertz) / 1000, Emphasis + tilt);
        // Band centres lie at whole numbers. 100 Hz falls at -1, a full spacing below band 0, and
        // so weighs 1 - 1 / 1.5 = 1/3 there.
        const float place = (Mel(hertz) - Mel(LowestHertz)) / spacing - 1;
        for (std::size_t band = 0; band < BandCount; ++band) {
            const float weight = std::max(1 - std::abs(place - static_cast<float>(band)) / BandReach, 0.0f);
            sums[band] += weight * power;
            weights[band] += weight;
        }
    }
    // Dividing by the weights gives a mean, so a high band does not gain from covering more bins.
    std::ranges::transform(sums, weights, sums.begin(), std::divides());
    return sums;
}

} // namespace

Cepstrum MeasureCepstrum(const Spectrum& spectrum, float stretch, float tilt)
{
    const Bands bands = MeasureBands(spectrum, stretch, tilt);
    // The floor lies 50 dB below the strongest band, and the tiny constant keeps the logarithm
    // finite for digital silence.
    const float floor = std::ranges::max(bands) * FloorBelowPeak + std::numeric_limits<float>::min();
    Cepstrum cepstrum{};
    for (std::size_t band = 0; band < BandCount; ++band) {
        const float loudness = std::log(bands[band] + floor);
        const float angle = std::numbers::pi_v<float> * (static_cast<float>(band) + 0.5f) / BandCount;
        // Starting at `i + 1` skips the plain sum of the bands. A louder sound raises every
        // logarithm equally, and over all bands these cosines cancel such a shift.
        for (std::size_t i = 0; i < CepstrumSize; ++i)
            cepstrum[i] += loudness * std::cos(angle * static_cast<float>(i + 1));
    }
    return cepstrum;
}

} // namespace velmo::audio

/*
 * Tells the vowel of a spectrum by finding the nearest template among the profile's voices. The
 * distance adds a cepstral part, weighed by the one spread that all templates share, and a pitch
 * part on a logarithmic scale. Which voice won is dropped, and only the vowel's index is returned.
 */
#include "platform/audio/vowels/vowel_profile.h"

#include "platform/audio/vowels/vowel_figures.h"

#include <cmath>
#include <limits>

namespace velmo::audio {
namespace {

constexpr float LowPitch = 130;
constexpr float HighPitch = 230;
/// The whole pitch scale weighs as much as this many standard deviations of the cepstrum.
constexpr float PitchWeight = 3;

/// The squared Mahalanobis distance, by forward substitution.
float Distance(const Cepstrum& a, const Cepstrum& b, const CepstrumSpread& spread)
{
    Cepstrum scaled{};
    float sum = 0;
    // Solves spread * scaled = a - b row by row, so the covariance is never inverted. Row i needs
    // the earlier entries of `scaled`, and the diagonal must not hold a zero.
    for (std::size_t i = 0; i < CepstrumSize; ++i) {
        float rest = a[i] - b[i];
        for (std::size_t j = 0; j < i; ++j)
            rest -= spread[i][j] * scaled[j];
        scaled[i] = rest / spread[i][i];
        sum += scaled[i] * scaled[i];
    }
    return sum;
}

} // namespace

std::size_t VowelProfile::Classify(const Spectrum& spectrum) const
{
    const Cepstrum cepstrum = MeasureCepstrum(spectrum);
    std::size_t nearest = 0;
    float least = std::numeric_limits<float>::infinity();
    for (const VoiceTemplates& voice : voices) {
        // A voice half the scale away adds (3 * 0.5)^2 = 2.25 to the distance; the whole scale
        // adds 9.
        const float pitchGap = PitchWeight * (PitchScale(spectrum.pitch) - voice.pitch);
        for (std::size_t vowel = 0; vowel < VowelCount; ++vowel) {
            const float distance = Distance(cepstrum, voice.vowels[vowel], spread) + pitchGap * pitchGap;
            if (distance < least) {
                least = distance;
                nearest = vowel;
            }
        }
    }
    return nearest;
}

float PitchScale(float hertz)
{
    // Equal ratios make equal steps, so 173 Hz gives about 0.5.
    return std::log(std::clamp(hertz, LowPitch, HighPitch) / LowPitch) / std::log(HighPitch / LowPitch);
}

const VowelProfile* LoadVowelProfile(std::string_view name)
{
    static const VowelProfile male{VowelSpread, {MaleVowels}};
    static const VowelProfile female{VowelSpread, {FemaleVowels, MaleVowels}};
    return name == "Male" ? &male : name == "Female" ? &female : nullptr;
}

} // namespace velmo::audio

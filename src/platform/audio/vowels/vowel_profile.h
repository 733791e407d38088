#pragma once

#include "platform/audio/vowels/cepstrum.h"

#include <string_view>

namespace velmo::audio {

/// The five vowels of Japanese. Elsewhere a vowel is its place in this text.
constexpr std::string_view VowelLetters = "AIUEO";
constexpr std::size_t VowelCount = VowelLetters.size();

/// The five vowels as one kind of voice says them.
struct VoiceTemplates {
    /// The voice's usual place on `PitchScale`.
    float pitch;
    std::array<Cepstrum, VowelCount> vowels;
};

/// How the cepstra of one vowel vary: the lower Cholesky factor of their covariance.
using CepstrumSpread = std::array<Cepstrum, CepstrumSize>;

/// What a sound is compared with to tell its vowel.
struct VowelProfile {
    CepstrumSpread spread;
    std::vector<VoiceTemplates> voices;

    /// The vowel of the nearest template. Pitch counts towards the distance, since a man's "a" has the formants
    /// of a woman's "o".
    std::size_t Classify(const Spectrum& spectrum) const;
};

/// From 0 for a man's usual pitch, or any below it, to 1 for a woman's, or any above it.
float PitchScale(float hertz);

/// "Male" knows a man's voice. "Female" is the one in use, and knows a man's besides a woman's. Null for other names.
const VowelProfile* LoadVowelProfile(std::string_view name);

} // namespace velmo::audio

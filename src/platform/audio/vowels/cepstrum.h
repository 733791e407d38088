#pragma once

#include "platform/audio/vowels/spectrum.h"

namespace velmo::audio {

constexpr std::size_t CepstrumSize = 12;

/// Mel-frequency cepstral coefficients 1 to 12: the shape of a spectrum without its loudness or its harmonics.
using Cepstrum = std::array<float, CepstrumSize>;

/// `stretch` moves every formant by that factor, as a shorter throat would, and `tilt` brightens the sound by 3 dB
/// an octave for each unit. Both serve to make many voices out of one when a profile is derived.
Cepstrum MeasureCepstrum(const Spectrum& spectrum, float stretch = 1, float tilt = 0);

} // namespace velmo::audio

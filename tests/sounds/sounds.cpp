/*
 * Makes speech-like test sounds and measures what became of them. Syllable shapes a sawtooth with
 * a chain of resonances, and Vowel and Speech are built from it. Locate finds a piece of sound
 * within a longer one by correlating both through Fourier transforms. Random sounds come from
 * generators with fixed seeds, so the same arguments give the same samples in each run.
 */
#include "sounds/sounds.h"

#include "platform/audio/vowels/vowel_profile.h"

#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include <kissfft/kissfft.hh>

namespace velmo::test {
namespace {

using audio::Level;
using audio::SampleRate;
using audio::SamplesIn;
using Formants = std::array<double, 4>;
using Complex = std::complex<double>;

constexpr double Pi = std::numbers::pi;
// In hertz, one row per vowel in the order of audio::VowelLetters, because Vowel uses a letter's
// position there as the row.
constexpr std::array<Formants, audio::VowelCount> MensFormants{{{750, 1180, 2600, 3500},
                                                                {280, 2250, 3000, 3600},
                                                                {330, 1300, 2300, 3400},
                                                                {470, 1950, 2550, 3500},
                                                                {470, 800, 2600, 3400}}};
constexpr Formants Bandwidths{80, 100, 140, 200};
constexpr std::array HigherFormants{4500.0, 5500.0, 6500.0};
constexpr double HigherBandwidth = 400;
/// The voice's source falls faster than a sawtooth does.
constexpr double SourceBandwidth = 3000;

std::size_t Count(double seconds)
{
    // Rounded, because a product such as 0.33 times the rate may land just below a whole number
    // and would lose a sample.
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

void Resonate(Samples& sound, double hertz, double bandwidth)
{
    // The radius stays below 1 for a positive bandwidth, which keeps the filter from growing
    // without end. A wider band gives a smaller radius and a faster decay.
    const double radius = std::exp(-Pi * bandwidth / SampleRate);
    const double feedback = 2 * radius * std::cos(2 * Pi * hertz / SampleRate);
    double last = 0;
    double beforeLast = 0;
    for (float& sample : sound) {
        // The factor on the input makes the gain 1 at zero frequency, so stacked resonances do not
        // scale the low end.
        const double next = sample * (1 - feedback + radius * radius) + feedback * last - radius * radius * beforeLast;
        beforeLast = std::exchange(last, next);
        sample = static_cast<float>(next);
    }
}

/// A sawtooth that glides from one pitch to another, through the throat's resonances.
Samples Syllable(std::size_t vowel, double seconds, Talker talker, double fromPitch, double toPitch, float level)
{
    const bool man = talker == Talker::Man;
    const double throat = man ? 1 : 1.18;
    Samples sound(Count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // For the man, pitches of 1.05 and 0.95 glide from 126 to 114 Hz. Adding up the phase,
        // rather than computing it from the time, keeps the wave free of jumps while the pitch
        // changes.
        phase += (man ? 120 : 225) * std::lerp(fromPitch, toPitch, static_cast<double>(i) / sound.size()) / SampleRate;
        // Keeps the wave between -0.5 and 0.5, around zero.
        sound[i] = static_cast<float>(phase - std::round(phase));
    }
    for (std::size_t i = 0; i < Bandwidths.size(); ++i)
        Resonate(sound, MensFormants[vowel][i] * throat, Bandwidths[i]);
    for (const double formant : HigherFormants)
        Resonate(sound, formant * throat, HigherBandwidth);
    // At 0 Hz the resonance becomes a low-pass filter, which gives the source its steeper fall.
    Resonate(sound, 0, SourceBandwidth);
    const float gain = level / Level(sound);
    // Fades in and out over 4 ms, so that syllables can be joined without clicks. The gain was
    // measured before the fade, so the final level is slightly lower.
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] *= gain * std::min(static_cast<float>(std::min(i, sound.size() - i)) / SamplesIn(4), 1.0f);
    return sound;
}

/// Differencing flattens the spectrum, so that a match does not slip by a period of the pitch.
std::vector<Complex> Differences(SampleView sound, std::size_t size)
{
    // The rest stays zero as padding for the transform; `size` must be at least the length of the
    // sound.
    std::vector<Complex> differences(size);
    for (std::size_t i = 1; i < sound.size(); ++i)
        differences[i] = sound[i] - sound[i - 1];
    return differences;
}

std::vector<Complex> Transform(const std::vector<Complex>& input, bool inverse)
{
    std::vector<Complex> output(input.size());
    // kissfft does not scale, so going there and back multiplies the values by their count. Locate
    // divides by it.
    kissfft<double>(input.size(), inverse).transform(input.data(), output.data());
    return output;
}

double Norm(std::span<const Complex> values)
{
    double sum = 0;
    for (const Complex& value : values)
        sum += std::norm(value);
    return std::sqrt(sum);
}

} // namespace

Samples Vowel(char letter, double seconds, Talker talker)
{
    // The letter must be one of audio::VowelLetters, since its position is used as an index
    // without a check.
    return Syllable(audio::VowelLetters.find(letter), seconds, talker, 1.05, 0.95, 0.1f);
}

Samples Speech(double seconds, Talker talker, unsigned seed)
{
    std::mt19937 random(seed);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    Samples speech;
    while (speech.size() < Count(seconds)) {
        const std::size_t vowel = random() % audio::VowelCount;
        // In order: seconds, first pitch, last pitch and level. Braces evaluate from left to
        // right, so the draws keep their order for a given seed.
        const std::array figures{between(0.08, 0.2), between(0.8, 1.3), between(0.8, 1.3), between(0.04, 0.12)};
        const Samples syllable = Syllable(vowel, figures[0], talker, figures[1], figures[2], figures[3]);
        speech.insert(speech.end(), syllable.begin(), syllable.end());
    }
    // Cuts the last syllable wherever the time is up, without a fade.
    speech.resize(Count(seconds));
    return speech;
}

Samples Silence(double seconds)
{
    return Samples(Count(seconds));
}

Samples Noise(double seconds, float level)
{
    // Seeded alike in each call, so two noises of the same level start with the same samples and
    // are not independent.
    std::mt19937 random;
    std::normal_distribution<float> draw(0, level);
    Samples noise(Count(seconds));
    std::ranges::generate(noise, [&] { return draw(random); });
    return noise;
}

Samples Join(std::initializer_list<SampleView> parts)
{
    Samples whole;
    for (const SampleView part : parts)
        whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

SampleView Between(SampleView sound, double fromSeconds, double toSeconds)
{
    // Times past the end are clamped, and a start past the end gives an empty view. The result
    // points into `sound`, which has to outlive it.
    const SampleView head = sound.first(std::min(Count(toSeconds), sound.size()));
    return head.subspan(std::min(Count(fromSeconds), head.size()));
}

double Decibels(double ratio)
{
    // For amplitudes, not powers: a ratio of 0.5 gives about -6.
    return 20 * std::log10(ratio);
}

double LongestGap(SampleView sound)
{
    constexpr float NearSilence = 0.003f;
    int longest = 0;
    int gap = 0;
    for (const float sample : sound) {
        gap = std::abs(sample) < NearSilence ? gap + 1 : 0;
        longest = std::max(longest, gap);
    }
    // In milliseconds. A single sample at or above the threshold ends a gap.
    return static_cast<double>(longest) / SamplesIn(1);
}

Likeness Locate(SampleView said, SampleView heard)
{
    if (heard.size() < said.size())
        return {};
    const std::size_t size = std::bit_ceil(heard.size());
    const std::vector<Complex> needle = Differences(said, size);
    const std::vector<Complex> haystack = Differences(heard, size);
    std::vector<Complex> product = Transform(needle, false);
    // Multiplying by the conjugate gives, after the inverse transform, the correlation at each
    // offset.
    std::ranges::transform(product, Transform(haystack, false), product.begin(),
                           [](Complex a, Complex b) { return std::conj(a) * b; });
    const std::vector<Complex> fits = Transform(product, true);

    // The absolute value lets a sound that comes back inverted match as well.
    const auto strength = [](Complex fit) { return std::abs(fit.real()); };
    // Looks only at offsets where all of `said` fits into `heard`, which also leaves out those
    // that wrap around. With lengths 3 and 5 padded to 8, the last 5 values are dropped and
    // offsets 0 to 2 remain.
    const auto best =
        std::ranges::max_element(fits.begin(), fits.end() - (size - heard.size() + said.size() - 1), {}, strength);
    const auto offset = static_cast<std::size_t>(best - fits.begin());
    // Dividing by both norms makes the likeness independent of loudness, with 1 for a perfect
    // match; `size` undoes the unscaled transforms. Pure silence has a scale of zero and gives a
    // likeness of 0.
    const double scale = Norm(needle) * Norm(std::span(haystack).subspan(offset, said.size())) * size;
    return {static_cast<double>(offset) / SamplesIn(1), scale > 0 ? strength(*best) / scale : 0};
}

} // namespace velmo::test

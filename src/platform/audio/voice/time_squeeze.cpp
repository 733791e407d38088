/*
 * Shortens a sound by crossfading from it to itself `cut` samples further on. Quiet sound gives up
 * the full allowance; other sound gives up the period at which it best repeats itself, or nothing.
 */
#include "platform/audio/voice/time_squeeze.h"

#include <cmath>
#include <numeric>

namespace velmo::audio {
namespace {

constexpr float QuietLevel = 0.003f;
constexpr std::size_t ShortestPeriod = SamplesIn(2);
constexpr std::size_t PeriodStep = 2;
constexpr float LeastLikeness = 0.6f;

/// 0 when the sound does not repeat itself.
std::size_t FindPeriod(SampleView sound, std::size_t longest)
{
    // Only the first half is compared. As `longest` is at most half the sound too, the shifted
    // view never runs past the end.
    const SampleView start = sound.first(sound.size() / 2);
    const float startNorm = Level(start) * static_cast<float>(start.size());
    std::size_t best = 0;
    float bestLikeness = LeastLikeness;
    for (std::size_t period = ShortestPeriod; period <= longest; period += PeriodStep) {
        const SampleView later = sound.subspan(period, start.size());
        const float product = std::inner_product(start.begin(), start.end(), later.begin(), 0.0f);
        if (const float likeness = product / (startNorm * Level(later)); likeness > bestLikeness) {
            best = period;
            bestLikeness = likeness;
        }
    }
    return best;
}

} // namespace

bool IsQuiet(SampleView sound)
{
    return Level(sound) < QuietLevel;
}

void Squeeze(Samples& sound, std::size_t mostSamples)
{
    const std::size_t fade = sound.size() / 2;
    const std::size_t longest = std::min(mostSamples, fade);
    const std::size_t cut = IsQuiet(sound) ? longest : FindPeriod(sound, longest);
    // Working in place is sound because the read at `i + cut` is never behind the write. With 480
    // samples and a cut of 100, the fade ends at 240, where the output is input 340, and 380
    // samples remain.
    for (std::size_t i = 0; i + cut < sound.size(); ++i)
        sound[i] = std::lerp(sound[i], sound[i + cut], std::min(static_cast<float>(i) / fade, 1.0f));
    sound.resize(sound.size() - cut);
}

} // namespace velmo::audio

/*
 * Shows the vowels of the running glide, then measures a new frame as the glide's next target.
 * Measuring sorts openness and width into at most two vowels plus the jaw, and scales the vowels
 * to a common total. The jaw's opening is returned rather than shown, for the caller to apply.
 */
#include "tracking/desktop/driver/mouth_driver.h"

#include <numeric>

namespace velmo {
namespace {

using Shapes = FaceChannel<6>::Values;
// Indices into Shapes. The vowels follow the order of visemePresetMap, and Jaw comes last so that
// it also counts them.
enum Shape { A, I, U, E, O, Jaw };

constexpr std::array visemePresetMap{BlendShapePreset::A, BlendShapePreset::I, BlendShapePreset::U, BlendShapePreset::E,
                                     BlendShapePreset::O};

constexpr float TurnedStabilizerGain = 2.5F;
/// More open than this is an O and no A; wider than this is an I and no E.
constexpr float Pronounced = 0.5F;
constexpr float WidestU = 0.8F;
constexpr float JawFullyOpen = 0.55F;
constexpr float JawSlack = 0.1F;

/// Makes the vowels share a total that grows with the strongest of them.
void Normalize(std::span<float> vowels)
{
    constexpr float gain = 3;
    constexpr float leastSum = 0.0001F;
    const float sum = std::accumulate(vowels.begin(), vowels.end(), 0.0F);
    if (sum < leastSum)
        return;
    // Vowels of 0.2 and 0.1 have the sum 0.3 and the total 0.6, so they become 0.4 and 0.2. Once
    // the strongest reaches a third, the total is 1.
    const float total = Clamp01(gain * std::ranges::max(vowels));
    for (float& vowel : vowels)
        vowel *= total / sum;
}

Shapes MeasureShapes(const MiensoData& frame, const MouthSettings& settings)
{
    Shapes shapes{};
    if (settings.mouthUseSquelch && settings.audioVolume < settings.mouthSquelch)
        return shapes;

    const float open = frame.features.MouthOpen;
    const float wide = frame.features.MouthWide;
    const float gain = IsTurnedSideways(frame) ? TurnedStabilizerGain : 1;
    const float stabilizer = settings.mouthStabilizer * gain;
    const float stabilizerWide = settings.mouthStabilizerWide * gain;

    // Closed up to 0.055, half open at 0.33 and fully open from 0.605. Set before the next test,
    // so a mouth too still for a vowel can move the jaw a little.
    shapes[Jaw] = Clamp01(open / JawFullyOpen - JawSlack);
    if ((open < stabilizer && std::abs(wide) < stabilizer) || (open < stabilizerWide && wide > stabilizer))
        return shapes;

    if (open >= 0)
        shapes[open > Pronounced ? O : A] = open;
    // With a stabilizer above 0, U is reached only by a negative width, so its weight is positive.
    if (wide >= 0 && open > stabilizer / 2)
        shapes[wide > Pronounced ? I : E] = wide;
    else if (open > stabilizer && wide < std::clamp(1.5F * stabilizerWide, 0.0F, WidestU))
        shapes[U] = -wide;
    Normalize(std::span(shapes).first(Jaw));
    return shapes;
}

} // namespace

std::optional<float> MouthDriver::Update(const FacePass& pass, const MouthSettings& settings)
{
    if (!settings.mouthTracking)
        return 0;
    if (!pass.frame || !pass.gates.enableVisemes)
        return std::nullopt;

    const float factor = settings.visemeFactor * pass.gates.visemeFactor;
    const Shapes shown = states_.Shown(pass.now);
    for (std::size_t vowel = 0; vowel < visemePresetMap.size(); ++vowel) {
        if (const float weight = factor * shown[vowel]; weight > 0)
            pass.proxy.AccumulateValue(visemePresetMap[vowel], weight);
    }

    if (states_.IsNew(*pass.frame)) {
        states_.Take(*pass.frame, pass.now);
        const Shapes target = MeasureShapes(*pass.frame, settings);
        // `shown` dates from before Take, so a smoothing of 0.6 aims 0.4 of the way from what is
        // on display to the scaled measurement.
        for (std::size_t i = 0; i < target.size(); ++i)
            states_.current[i] = Lerp(shown[i], target[i] * settings.mouthOpenScale, 1 - settings.mouthSmoothing);
    }
    return factor * shown[Jaw];
}

} // namespace velmo

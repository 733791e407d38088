/*
 * Alternates between waiting and blinking; the state moves on only when Blink is called, at the
 * first call past a deadline.
 */
#include "tracking/desktop/driver/mienso_eye_blink.h"

#include "platform/scene/world.h"

namespace velmo {
namespace {

constexpr float ShortestDoubleGap = 0.075F;
constexpr float LongestDoubleGap = 0.125F;

} // namespace

float MiensoEyeBlink::Blink()
{
    const double now = World::Current().Time();
    Random& random = World::Current().random;
    if (triggered && now > blinkStart + blinkDur) {
        triggered = false;
        if (random.Between(0, 1) < doubleProb)
            blinkEyeTime = now + random.Between(ShortestDoubleGap, LongestDoubleGap);
    }
    if (!triggered && now > blinkEyeTime)
        BeginBlink(now, random);
    return triggered ? SmoothBlink(now) : 0;
}

void MiensoEyeBlink::BeginBlink(double now, Random& random)
{
    triggered = true;
    blinkStart = now;
    blinkDur = random.Between(rangeDurLower, rangeDurUpper);
    // Counted from the start of this blink; a double blink replaces it once the lids are open
    // again.
    blinkEyeTime = now + blinkEyeRate;

    const float previousBlinkEyeRate = blinkEyeRate;
    // Equal bounds can yield no other number, so the loop must not insist on one.
    do
        blinkEyeRate = random.Between(rangeLower, rangeUpper);
    while (blinkEyeRate == previousBlinkEyeRate && rangeLower != rangeUpper);
}

float MiensoEyeBlink::SmoothBlink(double now) const
{
    const float third = blinkDur / 3;
    if (!smoothBlink || third <= 0)
        return 1;
    const auto elapsed = static_cast<float>(now - blinkStart);
    // In a blink of 0.15 s the lids close for 0.05 s, stay shut for 0.05 s and open for 0.05 s; at
    // 0.025 s this gives 0.5.
    return Clamp01(std::min(elapsed, blinkDur - elapsed) / third);
}

} // namespace velmo

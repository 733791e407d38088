/*
 * Fades one expression's weight between 0 and 1. GetWeight notices that `triggered` has changed,
 * starts a fade from the weight reached so far, and on later calls moves it on until it ends
 * exactly on its target.
 */
#include "tracking/desktop/driver/mienso_vrm_expression.h"

#include "platform/base/vector.h"

namespace velmo {

void MiensoVRMExpression::Reset()
{
    toggled = triggered = lastActive = false;
    reached = true;
    blendShapeKey = customBlendShapeName.empty() ? blendShapePreset : BlendShapeKey::Custom(customBlendShapeName);
}

void MiensoVRMExpression::BeginFade(double now)
{
    reached = false;
    lastActive = triggered;
    stateChangedTime = now;
    stateChangedWeight = lastWeight;
    currentTransitionTime = transitionTime;
    targetWeight = triggered ? 1 : 0;
    remainingWeight = std::abs(targetWeight - lastWeight);
}

float MiensoVRMExpression::GetWeight(float baseTransitionTime, double now)
{
    constexpr float secondsPerMillisecond = 0.001F;
    constexpr float closeEnough = 0.0001F;

    if (triggered != lastActive)
        BeginFade(now);
    if (!reached) {
        // The shortest limit met during a fade stays in force, even if a later call allows more.
        currentTransitionTime = std::min(currentTransitionTime, baseTransitionTime);
        // Turning back at a weight of 0.5 leaves half the way, so 200 ms become 0.1 s.
        const float duration = currentTransitionTime * secondsPerMillisecond * remainingWeight;
        const float progress = duration > 0 ? static_cast<float>(now - stateChangedTime) / duration : 1;
        lastWeight = Lerp(stateChangedWeight, targetWeight, progress);
        reached = std::abs(targetWeight - lastWeight) <= closeEnough;
    }
    if (reached)
        lastWeight = triggered ? 1 : 0;
    return lastWeight;
}

} // namespace velmo

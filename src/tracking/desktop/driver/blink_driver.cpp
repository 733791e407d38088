/*
 * Turns the measured openness of the eyes into lid weights for the avatar. Each pass first shows
 * the values held in the channel and then, if the frame is new, works out the next ones, so a
 * measurement appears from the following pass on. Thresholds depend on how the head is turned, and
 * a random blinker can replace the measurement while the head looks down.
 */
#include "tracking/desktop/driver/blink_driver.h"

namespace velmo {
namespace {

constexpr float turnDownBoundaryAngle = 205;
constexpr float LookDownHysteresis = 1.5F;
/// Degrees beyond the boundary from which only an eye that is pressed shut counts as closed.
constexpr float FarDown = 10;
constexpr float WinkDifference = 0.95F;

// Positive when the head looks down past the boundary: with an adjustment of 5 the boundary is
// 200, and a pitch of 203 gives 3.
float DegreesBelowBoundary(const MiensoData& frame, const BlinkSettings& settings)
{
    return WrapDegrees(frame.rawEuler.x) - (turnDownBoundaryAngle - settings.lookDownAdjustment);
}

float Approach(float current, float target, float smoothing)
{
    // Targets at either end are reached at once. Others are approached: with smoothing 0.75, going
    // from 0.2 towards 0.6 gives 0.3.
    constexpr float snap = 0.00001F;
    if (target < snap || target > 1 - snap)
        return std::round(target);
    return Lerp(current, target, 1 - smoothing);
}

} // namespace

float BlinkDriver::Thresholds::Closure(float openness) const
{
    if (openness > open)
        return 0;
    // With thresholds 0.2 and 0.55, an openness of 0.375 gives 0.5. The division is reached only
    // when `open` is above `closed`, so it cannot be by zero.
    return openness <= closed ? 1 : 1 - (openness - closed) / (open - closed);
}

void BlinkDriver::Update(const FacePass& pass, const BlinkSettings& settings, MiensoEyeBlink& eyeBlinker)
{
    if (!pass.frame)
        return;
    if (settings.autoBlinkLookingDown && IsLookingDown(*pass.frame, settings)) {
        // The blinker has stood still, so its first step only ends whatever blink it was in.
        if (!wasLookingDown)
            eyeBlinker.Blink();
        pass.proxy.AccumulateValue(BlendShapePreset::Blink, eyeBlinker.Blink());
        return;
    }
    Show(pass, settings);
    if (lids_.IsNew(*pass.frame))
        Take(pass, settings);
}

void BlinkDriver::Show(const FacePass& pass, const BlinkSettings& settings) const
{
    auto [left, right] = lids_.Shown(pass.now);
    // The channel keeps the user's own sides; mirroring happens only on the way out.
    if (pass.mirrorMotion)
        std::swap(left, right);
    if (settings.linkBlinks && !settings.allowWinking) {
        pass.proxy.AccumulateValue(BlendShapePreset::Blink, std::max(left, right));
    } else {
        pass.proxy.AccumulateValue(BlendShapePreset::Blink_L, left);
        pass.proxy.AccumulateValue(BlendShapePreset::Blink_R, right);
    }
}

void BlinkDriver::Take(const FacePass& pass, const BlinkSettings& settings)
{
    const MiensoData& frame = *pass.frame;
    // Must precede `ThresholdsFor`, which reads this flag.
    wasLookingDown = IsLookingDown(frame, settings);
    const Thresholds thresholds = ThresholdsFor(frame, settings);
    float left = thresholds.Closure(frame.leftEyeOpen);
    float right = thresholds.Closure(frame.rightEyeOpen);

    // Turned far to one side, both lids follow the eye that faces the camera.
    if (frame.rawEuler.y < turnLeftBoundaryAngle)
        left = right;
    if (frame.rawEuler.y > turnRightBoundaryAngle)
        right = left;
    // The more closed eye leads: 0.9 and 0 become 0.9 for both. With winking allowed, 1 and 0.02
    // stay apart.
    if (settings.linkBlinks && (!settings.allowWinking || std::abs(left - right) < WinkDifference))
        left = right = std::max(left, right);

    lids_.Take(frame, pass.now);
    auto& [currentBlinkLeft, currentBlinkRight] = lids_.current;
    currentBlinkLeft = Approach(currentBlinkLeft, left, settings.blinkSmoothing);
    currentBlinkRight = Approach(currentBlinkRight, right, settings.blinkSmoothing);
}

bool BlinkDriver::IsLookingDown(const MiensoData& frame, const BlinkSettings& settings) const
{
    // Once set, the flag holds until the head is 1.5 degrees back above the boundary, so noise
    // near it does not flip the thresholds.
    return settings.lookDownCompensation
        && DegreesBelowBoundary(frame, settings) > (wasLookingDown ? -LookDownHysteresis : 0);
}

BlinkDriver::Thresholds BlinkDriver::ThresholdsFor(const MiensoData& frame, const BlinkSettings& settings) const
{
    const float closed = settings.eyeClosedThreshold;
    const float open = settings.eyeOpenedThreshold;
    // With the default 0.2 and 0.55, a sideways head lowers the open threshold to 0.41.
    if (!wasLookingDown)
        return {closed, IsTurnedSideways(frame) ? Lerp(open, closed, 0.4F) : open};
    if (DegreesBelowBoundary(frame, settings) > FarDown)
        return {0, 0.1F};
    // The defaults become 0.08 and about 0.25.
    return {0.4F * closed, Lerp(open, closed, 0.85F)};
}

} // namespace velmo

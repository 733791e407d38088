/*
 * Smooths the mouth and brow features from frame to frame, scales them by the sensitivity and
 * compares them with fixed thresholds. Fun is decided first, then surprise, then angry, so at most
 * one flag is set. The flags and smoothed values carry over to the next call, so each face needs a
 * detector of its own, fed in frame order.
 */
#include "tracking/desktop/expression/threshold_detector.h"

namespace velmo {

namespace {

// Raised mouth corners are negative, raised brows positive.
constexpr float FunBegins = -0.2F;
constexpr float FunEnds = -0.16F;
constexpr float SurpriseBegins = 0.2F;
constexpr float SurpriseEnds = 0.16F;
constexpr float AngryBrows = -0.25F;
constexpr float AngryMouth = -0.3F;
constexpr float AngryLeniency = 0.8F;

} // namespace

std::string_view ThresholdDetector::ThresholdDetection(float mouthCorner, float eyebrows, float smoothing,
                                                       float sensitivity)
{
    lastMouthCorner = smoothing * lastMouthCorner + (1 - smoothing) * mouthCorner;
    lastEyebrows = smoothing * lastEyebrows + (1 - smoothing) * eyebrows;
    const float mouth = lastMouthCorner * sensitivity;
    const float brows = lastEyebrows * sensitivity;
    const float leniency = hadAngry ? AngryLeniency : 1;

    // The inner `hadFun` is still the previous frame's answer. Fun begins below -0.2 and lasts
    // until the mouth rises to -0.16, so -0.18 keeps it but does not start it.
    hadFun = mouth < (hadFun ? FunEnds : FunBegins);
    hadSurprised = !hadFun && brows > (hadSurprised ? SurpriseEnds : SurpriseBegins);
    // Once angry, the leniency of 0.8 moves the brow threshold from -0.25 to -0.2.
    hadAngry = !hadFun && !hadSurprised && brows < AngryBrows * leniency && mouth > AngryMouth * (2 - leniency);
    if (hadFun)
        return "fun";
    if (hadSurprised)
        return "surprise";
    return hadAngry ? "angry" : "neutral";
}

} // namespace velmo

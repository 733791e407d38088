#pragma once

#include "platform/base/random.h"

namespace velmo {

/// Blinks by itself at random intervals. All times are in seconds.
class MiensoEyeBlink {
public:
    /// The range of the interval between blinks.
    float rangeLower = 1.2F;
    float rangeUpper = 5.1F;
    /// The probability of a quick second blink.
    float doubleProb = 0.05F;
    /// The range of a blink's duration.
    float rangeDurLower = 0.1F;
    float rangeDurUpper = 0.2F;
    bool smoothBlink = true;

    /// Moves on to the current world's time and gives how far the lids are closed, 0 to 1.
    float Blink();

private:
    void BeginBlink(double now, Random& random);
    float SmoothBlink(double now) const;

    /// The interval that follows the next blink.
    float blinkEyeRate = 0;
    /// When the next blink begins.
    double blinkEyeTime = 0;
    bool triggered = false;
    double blinkStart = 0;
    float blinkDur = 0;
};

} // namespace velmo

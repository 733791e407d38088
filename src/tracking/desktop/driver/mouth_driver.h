#pragma once

#include "tracking/desktop/driver/face_channel.h"
#include "tracking/desktop/driver/face_pass.h"

namespace velmo {

struct MouthSettings {
    /// Off leaves the mouth closed, for the lip sync by voice to move.
    bool mouthTracking = true;
    /// The weight of the shown shape against a new one, 0 to 1.
    float mouthSmoothing = 0.6F;
    /// A mouth that is less open, or wide and less open than the second, counts as closed.
    float mouthStabilizer = 0.2F;
    float mouthStabilizerWide = 0.3F;
    /// With `mouthUseSquelch` the mouth stays closed while `audioVolume`, which its user supplies, is below this.
    float mouthSquelch = 0.01F;
    bool mouthUseSquelch = false;
    float audioVolume = 0;
    float mouthOpenScale = 1;
    float visemeFactor = 0.6F;
};

/// Turns how open and how wide the mouth is into the five vowel shapes.
class MouthDriver {
public:
    /// Gives how far the jaw is open, 0 to 1, or none when the jaw is to stay as it is.
    std::optional<float> Update(const FacePass& pass, const MouthSettings& settings);

private:
    /// A, I, U, E, O and the jaw.
    FaceChannel<6> states_;
};

} // namespace velmo

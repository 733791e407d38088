#pragma once

#include "tracking/desktop/driver/face_channel.h"
#include "tracking/desktop/driver/face_pass.h"
#include "tracking/desktop/driver/mienso_eye_blink.h"

namespace velmo {

struct BlinkSettings {
    /// Blinks at random instead of with the user.
    bool autoBlink = true;
    /// The measured openness at which an eye is shut, and that at which it is fully open.
    float eyeClosedThreshold = 0.2F;
    float eyeOpenedThreshold = 0.55F;
    /// The weight of the previous value against a new one, 0 to 1. Fully shut and fully open are not smoothed.
    float blinkSmoothing = 0.75F;

    /// Lowers the thresholds while the head looks down, since the eyes then seem narrower.
    bool lookDownCompensation = false;
    /// Degrees by which looking down begins earlier.
    float lookDownAdjustment = 0;
    /// With the compensation, blinks at random while the head looks down.
    bool autoBlinkLookingDown = false;

    bool linkBlinks = true;
    /// Lets one of two linked eyes close alone when the other is wide open.
    bool allowWinking = false;
};

/// Closes the avatar's lids with the user's.
class BlinkDriver {
public:
    /// `eyeBlinker` stands in while the head looks down, if the settings ask for that.
    void Update(const FacePass& pass, const BlinkSettings& settings, MiensoEyeBlink& eyeBlinker);

private:
    struct Thresholds {
        float closed = 0;
        float open = 0;

        /// 0 for an open eye and 1 for a shut one.
        float Closure(float openness) const;
    };

    void Show(const FacePass& pass, const BlinkSettings& settings) const;
    void Take(const FacePass& pass, const BlinkSettings& settings);
    bool IsLookingDown(const MiensoData& frame, const BlinkSettings& settings) const;
    Thresholds ThresholdsFor(const MiensoData& frame, const BlinkSettings& settings) const;

    /// The user's left and right lid.
    FaceChannel<2> lids_;
    bool wasLookingDown = false;
};

} // namespace velmo

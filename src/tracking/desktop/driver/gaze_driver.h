#pragma once

#include "tracking/desktop/driver/face_channel.h"
#include "tracking/desktop/driver/face_pass.h"

namespace velmo {

struct GazeSettings {
    bool gazeTracking = true;
    /// The avatar's eye bones. Without either, its look shapes are used.
    Handle<Transform> rightEye;
    Handle<Transform> leftEye;
    /// The weight of the previous value against a new one, 0 to 1.
    float gazeSmoothing = 0.6F;
    /// A change must exceed this, summed over both axes, to be followed.
    float gazeStabilizer = 0.1F;
    /// Degrees for a pupil at the edge of the eye: x up and down, y sideways.
    Vector2 gazeFactor{5, 10};
    /// A further gain, on the bones only.
    float gazeStrength = 1;
    /// Added to the measurement: x sideways, y up and down.
    Vector2 gazeCenter;
};

/// Turns the avatar's eyes as the user's pupils move between their lids.
class GazeDriver {
public:
    void Update(const FacePass& pass, const GazeSettings& settings);

private:
    void Show(const FacePass& pass, const GazeSettings& settings) const;

    /// Towards the user's own right, and upwards; each -1 to 1.
    FaceChannel<2> look_;
};

} // namespace velmo

#pragma once

#include "platform/base/quaternion.h"
#include "platform/vision/landmarks.h"

namespace velmo::vision {

/// How the average face must be turned, scaled and shifted to cover the landmarks.
struct PoseFit {
    /// Degrees, zero when facing the camera: x looks down, y turns to the person's right, z leans to their left.
    Vector3 angles;
    /// The middle of the head, in pixels.
    Vector2 centre;
    float pixelsPerDecimetre = 0;
    /// The mean distance left between the two, in millimetres.
    float error = 0;
};

PoseFit FitPose(const Landmarks& landmarks);

/// The landmarks as they would lie if the head faced the camera. Their depths are the average face's.
FaceShape Straighten(const Landmarks& landmarks, const PoseFit& pose);

} // namespace velmo::vision

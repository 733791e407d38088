#pragma once

#include "platform/vision/landmarks.h"

namespace velmo::vision {

struct Eye {
    /// 0 when closed, 1 when as open as this user's eye usually is.
    float openness = 1;
    /// In image pixels.
    Vector2 pupil;
    /// How far the pupil is from its usual place, in decimetres: x to the person's right, y up.
    Vector2 gaze;
};

/// Each value is 0 at rest and within -1 to 1.
struct HalfExpression {
    /// About 0.6 raised and -0.3 lowered.
    float browRaise = 0;
    /// The inner end is raised against the outer.
    float browSlant = 0;
    /// The middle is raised against both ends.
    float browArch = 0;
    /// Above 0.2 in a smile.
    float cornerRaise = 0;
    float cornerOut = 0;
};

struct Expression {
    /// By `Side`.
    std::array<HalfExpression, 2> halves;
    /// 0 when closed, about 0.6 when wide open.
    float mouthOpen = 0;
    /// Positive when spread, negative when pursed.
    float mouthWide = 0;
};

/// All that is known of the face in one picture, smoothed over time.
struct Face {
    /// In decimetres.
    static constexpr float ArmsLength = 6;

    Landmarks landmarks;
    /// 0 to 1.
    float confidence = 0;
    /// Euler angles in degrees, zero when facing the camera: x looks down, y turns to the person's right, z leans
    /// to their left.
    Vector3 angles;
    /// Decimetres along the axes of a head that faces the camera. Where the user was first seen counts as straight
    /// in front of the camera, at arm's length.
    Vector3 position{0, 0, -ArmsLength};
    /// Millimetres between the landmarks and the average face in this pose.
    float fitError = 0;
    FaceShape shape;
    /// By `Side`.
    std::array<Eye, 2> eyes;
    Expression expression;
};

} // namespace velmo::vision

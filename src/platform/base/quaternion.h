#pragma once

#include "platform/base/vector.h"

namespace velmo {

/// A rotation. All angles are in degrees; Euler angles turn about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion FromEuler(Vector3 degrees);
    /// No rotation when the axis is zero.
    static Quaternion FromAxisAngle(Vector3 axis, float degrees);
    /// The shortest rotation that turns one direction onto another.
    static Quaternion FromTo(Vector3 from, Vector3 to);
    /// Turns the forward axis onto `forward`, with the up axis as close to `up` as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = UpAxis);

    /// Each angle is within 0 to 360.
    Vector3 EulerAngles() const;

    friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

/// The Hamilton product: `b` is applied first, then `a`.
Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion rotation, Vector3 v);

float Dot(Quaternion a, Quaternion b);
bool IsFinite(Quaternion q);
/// The inverse of a unit quaternion.
Quaternion Inverse(Quaternion q);
/// No rotation when `q` is too short to be one.
Quaternion Normalized(Quaternion q);
/// The size of the turn between two rotations, 0 to 180.
float AngleBetween(Quaternion a, Quaternion b);

/// Both go the shorter way, give a unit result and clamp `t` to 0..1.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
/// Turns on beyond either end.
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);

} // namespace velmo

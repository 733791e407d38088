/*
 * Builds rotations from angles, axes and directions, combines and applies them, and blends between
 * two. In a product the right-hand factor acts first. Applying a rotation to a vector and
 * `Inverse` both assume unit length without checking it, which is why the builders and blends here
 * normalize whatever is not already of unit length.
 */
#include "platform/base/quaternion.h"

namespace velmo {

namespace {

constexpr float Tiny = 1e-6F;

Quaternion Blend(Quaternion a, float weightOfA, Quaternion b, float weightOfB)
{
    // `b` and `-b` are the same rotation; flipping the sign takes the shorter way round.
    if (Dot(a, b) < 0)
        weightOfB = -weightOfB;
    return Normalized(Quaternion{a.x * weightOfA + b.x * weightOfB, a.y * weightOfA + b.y * weightOfB,
                                 a.z * weightOfA + b.z * weightOfB, a.w * weightOfA + b.w * weightOfB});
}

/// The rotation that carries the three axes onto an orthonormal basis.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward)
{
    // Each branch yields the quaternion times four times one of its components, and `Normalized`
    // removes the factor. The branches pick a component that is not near zero. For a half turn
    // about the up axis the trace is -1 and the first formula would give all zeros; the third
    // gives (0, 4, 0, 0), which becomes (0, 1, 0, 0).
    const float trace = right.x + up.y + forward.z;
    if (trace > 0)
        return Normalized(Quaternion{up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace});
    if (right.x >= up.y && right.x >= forward.z)
        return Normalized(Quaternion{1 + 2 * right.x - trace, right.y + up.x, forward.x + right.z, up.z - forward.y});
    if (up.y >= forward.z)
        return Normalized(Quaternion{right.y + up.x, 1 + 2 * up.y - trace, up.z + forward.y, forward.x - right.z});
    return Normalized(Quaternion{forward.x + right.z, up.z + forward.y, 1 + 2 * forward.z - trace, right.y - up.x});
}

} // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees)
{
    return FromAxisAngle(UpAxis, degrees.y) * FromAxisAngle(RightAxis, degrees.x)
        * FromAxisAngle(ForwardAxis, degrees.z);
}

Quaternion Quaternion::FromAxisAngle(Vector3 axis, float degrees)
{
    const Vector3 unit = Normalized(axis);
    if (unit == Vector3{})
        return {};
    const float half = degrees * DegreesToRadians / 2;
    const Vector3 part = unit * std::sin(half);
    return {part.x, part.y, part.z, std::cos(half)};
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // Opposite directions have no cross product to turn about, so any perpendicular axis serves.
    // It is built from whichever axis `from` is not nearly parallel to.
    if (cosine < Tiny - 1)
        return FromAxisAngle(Cross(from, std::abs(from.x) < 0.9F ? RightAxis : UpAxis), 180);
    const Vector3 axis = Cross(from, to);
    // For an angle t these parts are sin t and 1 + cos t, which is the half-angle quaternion
    // scaled by 2 cos(t/2).
    return Normalized(Quaternion{axis.x, axis.y, axis.z, 1 + cosine});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    forward = Normalized(forward);
    const Vector3 right = Normalized(Cross(up, forward));
    // Vanishes when `up` is parallel to `forward`. Otherwise `up` need not be perpendicular, as it
    // is derived anew below.
    if (right == Vector3{})
        return FromTo(ForwardAxis, forward);
    return FromBasis(right, Cross(forward, right), forward);
}

Vector3 Quaternion::EulerAngles() const
{
    const Quaternion unit = Normalized(*this);
    const Vector3 right = unit * RightAxis;
    const Vector3 up = unit * UpAxis;
    const Vector3 forward = unit * ForwardAxis;
    const float level = std::hypot(forward.x, forward.z);
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes all of it.
    const bool vertical = level < 1e-3F;
    // Undoes the order of `FromEuler`. Positive pitch looks down: at 30 degrees `forward.y` is
    // -0.5 and `level` 0.87.
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {WrapDegrees(pitch * RadiansToDegrees), WrapDegrees(yaw * RadiansToDegrees),
            WrapDegrees(roll * RadiansToDegrees)};
}

Quaternion operator*(Quaternion a, Quaternion b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion rotation, Vector3 v)
{
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 twice = Cross(axis, v) * 2;
    return v + twice * rotation.w + Cross(axis, twice);
}

float Dot(Quaternion a, Quaternion b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

bool IsFinite(Quaternion q)
{
    return IsFinite(Vector3{q.x, q.y, q.z}) && std::isfinite(q.w);
}

Quaternion Inverse(Quaternion q)
{
    return {-q.x, -q.y, -q.z, q.w};
}

Quaternion Normalized(Quaternion q)
{
    const float length = std::sqrt(Dot(q, q));
    // A length that is NaN fails the comparison too and gives the default quaternion.
    return length > Tiny ? Quaternion{q.x / length, q.y / length, q.z / length, q.w / length} : Quaternion{};
}

float AngleBetween(Quaternion a, Quaternion b)
{
    const Quaternion turn = Inverse(a) * b;
    // The absolute value makes `q` and `-q` count as one rotation and keeps the result within 0 to
    // 180.
    return 2 * std::atan2(Length(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * RadiansToDegrees;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t)
{
    t = Clamp01(t);
    return Blend(from, 1 - t, to, t);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t)
{
    // Half the angle between the rotations. Rounding can push the dot product above 1, where
    // `acos` gives NaN.
    const float angle = std::acos(std::min(std::abs(Dot(from, to)), 1.0F));
    if (angle < 1e-3F)
        return Blend(from, 1 - t, to, t);
    // The usual division by sin(angle) is left out because `Blend` normalizes. Below the threshold
    // above both sines would approach zero.
    return Blend(from, std::sin((1 - t) * angle), to, std::sin(t * angle));
}

} // namespace velmo

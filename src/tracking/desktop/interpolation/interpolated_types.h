/*
 * Supplies the two operations that `InterpolatedValue` leaves open: how to blend two values and
 * what to show when no default was set. The base class blends once in `UpdateValue` to smooth a
 * sample and again in `Interpolate` to glide between samples. A clamp above 1 lets the second
 * blend run past its end, so none of the blends may limit `t`.
 */
#pragma once

#include "platform/base/color.h"
#include "platform/base/quaternion.h"
#include "tracking/desktop/interpolation/interpolated_value.h"

namespace velmo {

/// A holder for a number or a vector, which is zero by default.
template <class T>
class InterpolatedLinear final : public InterpolatedValue<T> {
    // With a = 2, b = 4 and t = 1.5 this gives 5, one unit beyond the latest sample.
    T ValueLerpUnclamped(const T& a, const T& b, float t) const override { return a + (b - a) * t; }
    T GetBuiltinDefault() const override { return {}; }
};

using InterpolatedFloat = InterpolatedLinear<float>;
using InterpolatedVector2 = InterpolatedLinear<Vector2>;
using InterpolatedVector3 = InterpolatedLinear<Vector3>;
using InterpolatedVector4 = InterpolatedLinear<Vector4>;

// Its default is fully transparent black. Channels are blended separately and can leave the range
// 0 to 1 when `t` exceeds 1.
class InterpolatedColor final : public InterpolatedValue<Color> {
    Color ValueLerpUnclamped(const Color& a, const Color& b, float t) const override
    {
        return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
    }

    Color GetBuiltinDefault() const override { return {0, 0, 0, 0}; }
};

class InterpolatedQuaternion final : public InterpolatedValue<Quaternion> {
    Quaternion ValueLerpUnclamped(const Quaternion& a, const Quaternion& b, float t) const override
    {
        // Turns along the arc between the rotations, where blending the four components singly
        // would not keep unit length.
        return SlerpUnclamped(a, b, t);
    }

    Quaternion GetBuiltinDefault() const override { return {}; }
};

} // namespace velmo

#pragma once

#include "platform/base/quaternion.h"

namespace velmo {

/// A linear map and a shift: where the three axes and the origin go.
struct Affine {
    Vector3 x = RightAxis;
    Vector3 y = UpAxis;
    Vector3 z = ForwardAxis;
    Vector3 origin;

    static Affine From(Vector3 position, Quaternion rotation, Vector3 scale = {1, 1, 1})
    {
        return {rotation * RightAxis * scale.x, rotation * UpAxis * scale.y, rotation * ForwardAxis * scale.z,
                position};
    }

    constexpr Vector3 Direction(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3 Point(Vector3 v) const { return Direction(v) + origin; }
    constexpr bool Mirrors() const { return Dot(Cross(x, y), z) < 0; }

    /// `b` is applied first, then `a`.
    friend constexpr Affine operator*(const Affine& a, const Affine& b)
    {
        return {a.Direction(b.x), a.Direction(b.y), a.Direction(b.z), a.Point(b.origin)};
    }
};

} // namespace velmo

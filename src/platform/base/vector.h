#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo {

inline constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;
inline constexpr float RadiansToDegrees = 180 / std::numbers::pi_v<float>;

struct Vector2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float k) { return {v.x * k, v.y * k}; }
    friend constexpr Vector2 operator/(Vector2 v, float k) { return {v.x / k, v.y / k}; }
};

/// A point or direction in the scene's left-handed frame: x to the right, y up, z forward, in metres.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }
    friend constexpr Vector3 operator/(Vector3 v, float k) { return {v.x / k, v.y / k, v.z / k}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    friend constexpr bool operator==(Vector4, Vector4) = default;
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float k) { return {v.x * k, v.y * k, v.z * k, v.w * k}; }
};

inline constexpr Vector3 RightAxis{1, 0, 0};
inline constexpr Vector3 UpAxis{0, 1, 0};
inline constexpr Vector3 ForwardAxis{0, 0, 1};

constexpr float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector3 Cross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Multiplies axis by axis.
constexpr Vector3 Scale(Vector3 a, Vector3 b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

inline float Length(Vector2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float Length(Vector3 v)
{
    return std::sqrt(Dot(v, v));
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vector3 Normalized(Vector3 v)
{
    constexpr float shortest = 1e-5F;
    const float length = Length(v);
    return length > shortest ? v / length : Vector3{};
}

inline bool IsFinite(Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

/// 0 at `zeroAt`, 1 at `oneAt`, straight between them and level beyond. Either may be the greater; where they are
/// the same, 0.
constexpr float Ramp(float value, float zeroAt, float oneAt)
{
    return zeroAt == oneAt ? 0 : Clamp01((value - zeroAt) / (oneAt - zeroAt));
}

/// Linear interpolation of a number or a vector, with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// The same angle within 0 to 360 degrees.
inline float WrapDegrees(float angle)
{
    const float wrapped = angle - 360 * std::floor(angle / 360);
    return wrapped < 360 ? wrapped : 0;
}

/// The shorter turn from one angle to another, within -180 to 180 degrees.
inline float DeltaDegrees(float from, float to)
{
    const float turn = WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

} // namespace velmo

#pragma once

#include "platform/base/vector.h"

#include <vector>

namespace velmo::presets {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Square(float value)
{
    return value * value;
}

/// Eases from 0 at `from` to 1 at `to`; either may be the larger.
constexpr float SmoothStep(float from, float to, float value)
{
    const float t = Ramp(value, from, to);
    return t * t * (3 - 2 * t);
}

/// A power whose base may have been rounded to just below zero.
inline float Power(float base, float exponent)
{
    return std::pow(std::max(base, 0.0F), exponent);
}

/// The point at `t`, 0 to 1, of a smooth line that passes at least two points at even steps of `t`.
template <class T>
T Spline(const std::vector<T>& points, float t)
{
    const std::size_t last = points.size() - 1;
    const float place = Clamp01(t) * static_cast<float>(last);
    const std::size_t index = std::min(static_cast<std::size_t>(place), last - 1);
    const float s = place - static_cast<float>(index);
    const T from = points[index];
    const T to = points[index + 1];
    const T chord = to - from;
    const T leaving = index > 0 ? (to - points[index - 1]) * 0.5F : chord;
    const T arriving = index + 1 < last ? (points[index + 2] - from) * 0.5F : chord;
    return from + leaving * s + (chord * 3 - leaving * 2 - arriving) * (s * s)
        + (leaving + arriving - chord * 2) * (s * s * s);
}

} // namespace velmo::presets

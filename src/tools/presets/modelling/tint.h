#pragma once

#include "platform/base/color.h"
#include "platform/base/vector.h"

namespace velmo::presets {

/// An opaque colour from 0xRRGGBB.
constexpr Color Rgb(unsigned hex)
{
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
}

inline constexpr Color White{};

constexpr Color Mix(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

constexpr Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

constexpr Color Faded(Color color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

/// Darker and a little richer, as a painter mixes a shadow; `depth` is 0 to 1.
constexpr Color Shaded(Color color, float depth)
{
    return Mix(color, Multiply(Multiply(color, Mix(color, White, 0.4F)), Rgb(0x94737D)), depth);
}

} // namespace velmo::presets

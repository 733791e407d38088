#pragma once

#include "platform/base/vector.h"

#include <array>

namespace velmo::vision {

/// The standard 68-point layout. Right and left are always the person's own.
inline constexpr int LandmarkCount = 68;

/// In image pixels.
using Landmarks = std::array<Vector2, LandmarkCount>;
/// In the head's frame: x to the person's right, y up, z forward, in decimetres from the middle of the head.
using FaceShape = std::array<Vector3, LandmarkCount>;

enum Side { Right, Left };
inline constexpr std::array BothSides{Right, Left};

/// The numbers of the landmarks that each half of the face has.
struct HalfFace {
    int browOuter, browMiddle, browInner;
    int eyeOuter, eyeInner;
    int upperLidOuter, upperLidInner, lowerLidOuter, lowerLidInner;
    int mouthCorner;
};

inline constexpr std::array<HalfFace, 2> Halves{{
    {17, 19, 21, 36, 39, 37, 38, 41, 40, 48},
    {26, 24, 22, 45, 42, 44, 43, 46, 47, 54},
}};

inline constexpr int UpperLipInside = 62;
inline constexpr int LowerLipInside = 66;

} // namespace velmo::vision

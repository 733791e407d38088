#pragma once

#include "platform/base/vector.h"

#include <string>
#include <vector>

namespace velmo::presets {

struct EyePose {
    /// Both close the eye at 1: a blink to a hanging curve, beaming to an arch.
    float blink = 0;
    float beam = 0;
    /// The share of its height by which each lid moves toward the other; negative widens the eye.
    float droop = 0;
    float squint = 0;
    /// Metres by which the upper lid sinks on the nose's side and rises on the other.
    float slant = 0;
    float irisScale = 1;
};

/// Lengths are in metres.
struct MouthPose {
    float widen = 0;
    /// How far the lips part, upward and downward.
    float upper = 0;
    float lower = 0;
    /// How far the corners rise.
    float smile = 0;
    /// How much shows of the upper teeth.
    float teeth = 0;
};

/// A departure from the resting face. The face moves almost linearly with each number, so that shapes can be added.
struct FacePose {
    EyePose leftEye;
    EyePose rightEye;
    /// Metres by which the irises move to the figure's left and upward.
    Vector2 gaze;
    /// Metres by which the brows rise at the nose and at the temples.
    float innerBrow = 0;
    float outerBrow = 0;
    MouthPose mouth;
};

struct Expression {
    std::string name;
    /// The VRM preset, or "unknown" for a custom clip.
    std::string preset;
    FacePose pose;
};

std::vector<Expression> Expressions();

} // namespace velmo::presets

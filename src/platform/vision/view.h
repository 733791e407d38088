#pragma once

namespace velmo::vision {

/// How the face is seen in one picture.
struct View {
    /// Degrees to the person's right.
    float yaw = 0;
    /// 1 in the user's usual pose, falling to 0 where the turn distorts the face more than an expression does.
    float usualness = 1;
    /// Since the face was last seen.
    float seconds = 0;

    /// Whether the face at rest may be learnt from this picture.
    bool IsUsual() const { return usualness > 0.5F; }
};

} // namespace velmo::vision

#pragma once

#include "platform/base/vector.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace velmo::presets {

/// Parents come before their children. The bones of the right side follow `LeftToes` in the order of the left.
enum class Bone : std::uint8_t {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftEye,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
};

/// The same bone of the other side; a bone of the trunk is its own.
Bone Opposite(Bone bone);

struct Joint {
    /// The humanoid bone's name in a VRM file.
    std::string name;
    /// The hips are their own parent.
    Bone parent;
    Vector3 position;
};

/// The joints of a T-pose. Figures are modelled in metres, standing on the origin and facing +z, with their left at +x.
class Skeleton {
public:
    /// `breadth` widens the shoulders; 1 is a slight build.
    Skeleton(float breadth, Vector3 leftEye);

    Vector3 At(Bone bone) const { return joints_[static_cast<std::size_t>(bone)].position; }
    /// Indexed by `Bone`.
    const std::vector<Joint>& Joints() const { return joints_; }

private:
    std::vector<Joint> joints_;
};

/// The bones that carry a vertex: `second` by its share, `first` by the rest.
struct Binding {
    Bone first = Bone::Head;
    Bone second = Bone::Head;
    float share = 0;
};

/// A stretch of a limb over which `bone` takes over from the bone before it.
struct Handover {
    Bone bone;
    float from;
    float to;
};

/// The binding at `place` along a chain of bones. The stretches are in order and do not overlap.
Binding BindAlong(float place, Bone first, std::initializer_list<Handover> handovers);

} // namespace velmo::presets

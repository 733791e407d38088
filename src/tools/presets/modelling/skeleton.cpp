/*
 * Builds the joints of a T-pose and spreads vertices over bones. The constructor lists the trunk
 * and the left side by hand and mirrors the rest, and `Opposite` makes the same jump in bone
 * numbers, so the table, the order of `Bone` and the constants here must change together.
 * `BindAlong` stands apart from the table and works on whatever chain its caller names.
 */
#include "tools/presets/modelling/skeleton.h"

#include "tools/presets/modelling/curve.h"

namespace velmo::presets {

namespace {

constexpr int FirstLeft = static_cast<int>(Bone::LeftEye);
constexpr int FirstRight = static_cast<int>(Bone::LeftToes) + 1;
constexpr int BonesPerSide = FirstRight - FirstLeft;

} // namespace

Bone Opposite(Bone bone)
{
    const int index = static_cast<int>(bone);
    if (index < FirstLeft)
        return bone;
    // Nine bones lie on each side, so `LeftUpperArm`, which is 7, gives 16, and 16 gives 7 again.
    return static_cast<Bone>(index < FirstRight ? index + BonesPerSide : index - BonesPerSide);
}

Skeleton::Skeleton(float breadth, Vector3 leftEye)
{
    const Vector3 arm{0.119F * breadth, 1.142F, -0.005F};
    joints_ = {
        {"hips", Bone::Hips, {0, 0.8F, 0}},
        {"spine", Bone::Hips, {0, 0.9F, 0}},
        {"chest", Bone::Spine, {0, 1.03F, 0}},
        {"neck", Bone::Chest, {0, 1.22F, -0.005F}},
        {"head", Bone::Neck, {0, 1.3F, -0.005F}},
        {"leftEye", Bone::Head, leftEye},
        {"leftShoulder", Bone::Chest, {0.03F, 1.17F, arm.z}},
        {"leftUpperArm", Bone::LeftShoulder, arm},
        {"leftLowerArm", Bone::LeftUpperArm, arm + RightAxis * 0.22F},
        {"leftHand", Bone::LeftLowerArm, arm + RightAxis * 0.42F},
        {"leftUpperLeg", Bone::Hips, {0.066F * breadth, 0.76F, 0}},
        {"leftLowerLeg", Bone::LeftUpperLeg, {0.066F * breadth, 0.42F, 0.005F}},
        {"leftFoot", Bone::LeftLowerLeg, {0.066F * breadth, 0.075F, -0.01F}},
        {"leftToes", Bone::LeftFoot, {0.066F * breadth, 0.02F, 0.075F}},
    };
    for (int index = FirstLeft; index < FirstRight; ++index) {
        // Copied, because `push_back` may reallocate and would leave a reference into `joints_`
        // dangling.
        const Joint left = joints_[index];
        const std::string name = "right" + left.name.substr(std::string_view("left").size());
        joints_.push_back({name, Opposite(left.parent), Scale(left.position, {-1, 1, 1})});
    }
}

Binding BindAlong(float place, Bone first, std::initializer_list<Handover> handovers)
{
    for (const Handover& handover : handovers) {
        const float share = SmoothStep(handover.from, handover.to, place);
        // The first unfinished stretch decides. A finished one makes its bone the new `first`, so
        // a vertex beyond it has no tie to the bones before.
        if (share < 1)
            return {first, handover.bone, share};
        first = handover.bone;
    }
    return {first, first, 0};
}

} // namespace velmo::presets

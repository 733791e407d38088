/*
 * Finds a bone by searching a table of names whose positions are the enum's values.
 */
#include "platform/avatar/human_bone.h"

#include <algorithm>
#include <array>

namespace velmo {

namespace {

// clang-format off
constexpr std::array<std::string_view, HumanBoneCount> Names{
    "hips", "spine", "chest", "upperChest", "neck", "head", "leftEye", "rightEye", "jaw",
    "leftUpperLeg", "leftLowerLeg", "leftFoot", "leftToes",
    "rightUpperLeg", "rightLowerLeg", "rightFoot", "rightToes",
    "leftShoulder", "leftUpperArm", "leftLowerArm", "leftHand",
    "rightShoulder", "rightUpperArm", "rightLowerArm", "rightHand",
    "leftThumbProximal", "leftThumbIntermediate", "leftThumbDistal",
    "leftIndexProximal", "leftIndexIntermediate", "leftIndexDistal",
    "leftMiddleProximal", "leftMiddleIntermediate", "leftMiddleDistal",
    "leftRingProximal", "leftRingIntermediate", "leftRingDistal",
    "leftLittleProximal", "leftLittleIntermediate", "leftLittleDistal",
    "rightThumbProximal", "rightThumbIntermediate", "rightThumbDistal",
    "rightIndexProximal", "rightIndexIntermediate", "rightIndexDistal",
    "rightMiddleProximal", "rightMiddleIntermediate", "rightMiddleDistal",
    "rightRingProximal", "rightRingIntermediate", "rightRingDistal",
    "rightLittleProximal", "rightLittleIntermediate", "rightLittleDistal",
};
// clang-format on

} // namespace

// The comparison is exact, capitals included, and an unknown name gives nothing rather than an
// error.
std::optional<HumanBone> HumanBoneFromName(std::string_view name)
{
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end())
        return std::nullopt;
    // The position is the bone: "leftUpperLeg" stands at 9, and so does `LeftUpperLeg` in the
    // enum. A bone that is added or moved there must be added or moved in the table as well, as
    // the compiler does not compare their order.
    return static_cast<HumanBone>(found - Names.begin());
}

} // namespace velmo

/*
 * Opens the jaw from one number, either by setting the animator's parameter or by sampling a clip
 * for the jaw's rotation alone. SetAvatar must come first, since it finds out which way the avatar
 * allows. The sampled rotation is kept so that TurnBone can put it back later.
 */
#include "tracking/desktop/driver/jaw_driver.h"

namespace velmo {
namespace {

constexpr const char* JawParameter = "JawMovement";
/// A looping movement would take exactly 1 for its beginning.
constexpr float AlmostOne = 0.99999F;

} // namespace

void JawDriver::SetAvatar(Handle<Animator> avatarAnimator)
{
    animator = std::move(avatarAnimator);
    haveJawParameter =
        animator && std::ranges::count(animator->Parameters(), JawParameter, &AnimatorParameter::name) > 0;
    jawBone = animator ? animator->GetBoneTransform(HumanBone::Jaw) : nullptr;
}

// The parameter wins over the clip. At 30 frames a second, 0.5 samples the clip at about 0.0167 s,
// halfway between its first two frames.
void JawDriver::Open(float opening, const AnimationClip* clip)
{
    if (animator && haveJawParameter)
        animator->SetFloat(JawParameter, opening * AlmostOne);
    else if (clip && jawBone)
        SampleJaw(*clip, opening * AlmostOne / clip->frameRate);
}

void JawDriver::SampleJaw(const AnimationClip& clip, float time)
{
    // The clip may move other bones too, and only the jaw is wanted of it.
    std::vector<std::pair<Transform*, Quaternion>> humanBodyBoneRotations;
    for (const AnimationClip::Track& track : clip.tracks) {
        if (Transform* bone = animator->GetBoneTransform(track.bone).Get())
            humanBodyBoneRotations.emplace_back(bone, bone->localRotation);
    }
    clip.Sample(animator->Object(), time);
    // Read before the loop below, which may put the jaw back too.
    jawRotation = jawBone->localRotation;
    for (const auto& [bone, rotation] : humanBodyBoneRotations)
        bone->localRotation = rotation;
}

void JawDriver::TurnBone() const
{
    if (jawBone)
        jawBone->localRotation = jawRotation;
}

} // namespace velmo

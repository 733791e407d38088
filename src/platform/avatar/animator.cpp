/*
 * Records how the bones stand in the T-pose and sets later poses relative to that record. Bones
 * must be bound first, since turns are worked out from the stored rest rotations. A pose returns
 * the body to rest and then lays the controller's loop over it, so nothing builds up from frame to
 * frame.
 */
#include "platform/avatar/animator.h"

#include "platform/scene/world.h"

namespace velmo {

namespace {

bool IsOfTheFace(HumanBone bone)
{
    return bone == HumanBone::LeftEye || bone == HumanBone::RightEye || bone == HumanBone::Jaw;
}

} // namespace

void Animator::BindBone(HumanBone bone, Transform& transform)
{
    bones_.at(static_cast<std::size_t>(bone)) = {transform, transform.localPosition, transform.localRotation,
                                                 Inverse(GetTransform().Rotation()) * transform.Rotation()};
}

Handle<Transform> Animator::GetBoneTransform(HumanBone bone) const
{
    return bones_.at(static_cast<std::size_t>(bone)).transform;
}

void Animator::TurnBone(HumanBone bone, Quaternion turn)
{
    // With its parent at rest, the bone's rotation in the avatar's frame becomes turn *
    // restRotation; a turned parent carries the bone along.
    if (const Bone& entry = bones_.at(static_cast<std::size_t>(bone)); entry.transform)
        entry.transform->localRotation =
            entry.restLocalRotation * Inverse(entry.restRotation) * turn * entry.restRotation;
}

Quaternion Animator::RestRotation(HumanBone bone) const
{
    return bones_.at(static_cast<std::size_t>(bone)).restRotation;
}

void Animator::Pose()
{
    // The clip sets only rotations, and only of bones with a track, so positions and the other
    // bones must be restored here.
    for (std::size_t i = 0; i < HumanBoneCount; ++i) {
        if (Transform* transform = bones_[i].transform.Get(); transform && !IsOfTheFace(static_cast<HumanBone>(i))) {
            transform->localPosition = bones_[i].restPosition;
            transform->localRotation = bones_[i].restLocalRotation;
        }
    }
    if (controller) {
        // A clip of one frame lasts 0 seconds, and fmod by 0 is not a number, hence the test. In a
        // loop of 4.5 s, 10 s after the start gives time 1.
        const double duration = controller->loop.Duration();
        controller->loop.Sample(
            Object(), duration > 0 ? static_cast<float>(std::fmod(GetWorld().Time() - startTime_, duration)) : 0);
    }
}

const std::vector<AnimatorParameter>& Animator::Parameters() const
{
    static const std::vector<AnimatorParameter> none;
    return controller ? controller->parameters : none;
}

float Animator::GetFloat(const std::string& name) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

void Animator::OnCreate()
{
    // Each plays from its own beginning, so that a room does not breathe in step.
    startTime_ = GetWorld().Time();
}

} // namespace velmo

/*
 * Bends an avatar's body towards goals for the head, pelvis, hands and feet. A solve starts from
 * the animator's pose and works from the trunk outwards, because turning a bone carries those
 * below it. A goal without a target, or whose target is not finite, is skipped and leaves the
 * animation to show. The world's `solveBodies` starts the solve while the component is enabled.
 */
#include "platform/avatar/body_solver.h"

#include "platform/avatar/bone_lock.h"
#include "platform/scene/world.h"

namespace velmo {

namespace {

using enum HumanBone;

/// How much of the head's turn each bone below it takes. The head itself takes the rest.
constexpr std::pair<HumanBone, float> TurnShares[]{{Spine, 0.04F}, {Chest, 0.12F}, {Neck, 0.36F}};

constexpr int NothingSolved = 2;

bool IsUsable(const BodySolver::Goal& goal)
{
    return goal.target && IsFinite(goal.target->Position()) && IsFinite(goal.target->Rotation());
}

void Turn(Transform& bone, Quaternion turn, float share = 1)
{
    bone.SetRotation(Slerp({}, turn, share) * bone.Rotation());
}

} // namespace

void BodySolver::Solve()
{
    animator_ = Object().GetComponent<Animator>();
    // Returns before posing, so from level 2 on the body keeps the pose it has.
    if (!animator_ || levelOfDetail >= NothingSolved)
        return;
    animator_->Pose();

    const Vector3 headPosition = PlaceHead();
    HangBody(headPosition);
    TurnHead();
    // Turning the trunk has moved the head, so the whole body is shifted to bring it back to
    // `headPosition`. The limbs come afterwards, since the shift moves their joints.
    if (!plantFeet)
        Bone(Hips)->SetPosition(Bone(Hips)->Position() + headPosition - Bone(Head)->Position());

    PointLimb(leftArm, LeftUpperArm, LeftHand);
    PointLimb(rightArm, RightUpperArm, RightHand);
    PointLimb(leftLeg, LeftUpperLeg, LeftFoot);
    PointLimb(rightLeg, RightUpperLeg, RightFoot);
    ApplyBoneLocks();
}

void BodySolver::OnEnable()
{
    GetWorld().solveBodies.Subscribe(this, &BodySolver::Solve);
}

void BodySolver::OnDisable()
{
    GetWorld().solveBodies.Unsubscribe(this);
}

Vector3 BodySolver::PlaceHead()
{
    const Vector3 animated = Bone(Head)->Position();
    if (!IsUsable(head))
        return animated;
    const Vector3 wanted = Lerp(animated, head.target->Position(), head.positionWeight);
    // `wanted` is a world position taken before the step, so it stays put while the avatar moves.
    // With a weight of 0.1, a head 0.5 aside moves the avatar by 0.05.
    if (const Vector3 aside = Scale(wanted - animated, {1, 0, 1}); Length(aside) > stepThreshold)
        GetTransform().SetPosition(GetTransform().Position() + aside * locomotionWeight);
    return wanted;
}

void BodySolver::HangBody(Vector3 headPosition)
{
    if (!IsUsable(pelvis))
        return;
    Transform& hips = *Bone(Hips);
    Turn(hips, TurnTowards(pelvis, Hips), pelvis.rotationWeight);

    // The plumb line starts on the avatar's own axis, so that a head carried a little forward tilts nothing.
    const Transform& avatar = GetTransform();
    const Vector3 top = avatar.PointToWorld(UpAxis * avatar.PointToLocal(headPosition).y);
    // Only the direction counts: the hips tilt the body along the line from `top` to the target,
    // but are not moved onto it.
    Turn(hips, Quaternion::FromTo(avatar.Rotation() * -UpAxis, pelvis.target->Position() - top), pelvis.positionWeight);
}

void BodySolver::TurnHead()
{
    if (!IsUsable(head))
        return;
    const Quaternion turn = Slerp({}, TurnTowards(head, Head), head.rotationWeight);
    // Taken before the bones below turn, as they carry the head along. Of a turn of 50 degrees the
    // spine takes 2, the chest 6, the neck 18 and the head the last 24.
    const Quaternion wanted = turn * Bone(Head)->Rotation();
    for (const auto& [bone, share] : TurnShares) {
        // Where a bone is missing, or the spine is left out at level 1, the head makes up the
        // difference.
        if (Bone(bone) && (bone != Spine || levelOfDetail == 0))
            Turn(*Bone(bone), turn, share);
    }
    Bone(Head)->SetRotation(wanted);
}

void BodySolver::PointLimb(const Goal& goal, HumanBone upper, HumanBone end)
{
    if (!IsUsable(goal) || !Bone(upper) || !Bone(end))
        return;
    // The limb swings as one piece, without bending: with full weight, a hand 0.6 from the joint
    // and a target 0.5 away end 0.1 apart.
    const Vector3 joint = Bone(upper)->Position();
    Turn(*Bone(upper), Quaternion::FromTo(Bone(end)->Position() - joint, goal.target->Position() - joint),
         goal.positionWeight);
    Turn(*Bone(end), TurnTowards(goal, end), goal.rotationWeight);
}

void BodySolver::ApplyBoneLocks()
{
    for (std::size_t i = 0; i < HumanBoneCount; ++i) {
        const Handle<Transform> bone = Bone(static_cast<HumanBone>(i));
        if (const auto lock = bone ? bone->Object().GetComponent<BoneLock>() : nullptr; lock && lock->IsRunning())
            lock->Apply();
    }
}

Quaternion BodySolver::TurnTowards(const Goal& goal, HumanBone bone) const
{
    // Solves turn * current = goal * rest. A target that is not turned therefore asks for the
    // bone's T-pose rotation, whatever the bone's own axes are.
    return goal.target->Rotation() * animator_->RestRotation(bone) * Inverse(Bone(bone)->Rotation());
}

} // namespace velmo

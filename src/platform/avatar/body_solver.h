#pragma once

#include "platform/avatar/animator.h"

namespace velmo {

/// Bends the animator's pose towards a few targets in every frame, after the routines. The head takes its target's
/// rotation and shares the turn with neck and chest, and the body hangs from the head towards the pelvis target.
/// A target that is turned like the avatar's own object stands for no turn.
class BodySolver : public Component {
public:
    /// Weights are within 0 to 1. A goal without a target, or whose target's pose is not finite, does nothing.
    struct Goal {
        Handle<Transform> target;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    Goal head{{}, 1, 1};
    /// Pelvis, arms and legs point at their targets, which need not be within reach.
    Goal pelvis;
    Goal leftArm;
    Goal rightArm;
    Goal leftLeg;
    Goal rightLeg;

    /// Keeps the hips where the animator put them, at the cost of the head's position.
    bool plantFeet = true;
    /// How much of the way the avatar's object follows a head that has moved more than `stepThreshold` metres aside.
    float locomotionWeight = 1;
    float stepThreshold = 0.4F;
    /// At 0 the spine shares the head's turn too; at 1 it does not; at 2 nothing is solved.
    int levelOfDetail = 0;

    void Solve();

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector3 PlaceHead();
    void HangBody(Vector3 headPosition);
    void TurnHead();
    void PointLimb(const Goal& goal, HumanBone upper, HumanBone end);
    void ApplyBoneLocks();

    Handle<Transform> Bone(HumanBone bone) const { return animator_->GetBoneTransform(bone); }
    /// The turn, in the world's frame, that would give a bone its goal's rotation.
    Quaternion TurnTowards(const Goal& goal, HumanBone bone) const;

    Handle<Animator> animator_;
};

} // namespace velmo

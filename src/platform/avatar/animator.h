#pragma once

#include "platform/avatar/animator_controller.h"
#include "platform/scene/component.h"

#include <array>
#include <map>

namespace velmo {

/// Knows an avatar's humanoid bones and poses them every frame. The eyes and the jaw are left to the face's drivers.
class Animator : public Component {
public:
    /// Without one the avatar stands in its T-pose.
    std::shared_ptr<const AnimatorController> controller;

    /// Names a bone. The avatar must be in its T-pose.
    void BindBone(HumanBone bone, Transform& transform);
    /// Empty for a bone that the avatar lacks, and for `LastBone`.
    Handle<Transform> GetBoneTransform(HumanBone bone) const;
    /// Sets a bone's turn out of the T-pose, given about the avatar's own axes. A missing bone is skipped.
    void TurnBone(HumanBone bone, Quaternion turn);
    /// A bone's rotation in the T-pose, in the avatar's frame.
    Quaternion RestRotation(HumanBone bone) const;

    /// Puts the body into the controller's pose for the present time, undoing whatever else has moved it.
    void Pose();

    /// The controller's parameters.
    const std::vector<AnimatorParameter>& Parameters() const;
    /// A parameter that has not been set reads as 0 or false.
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    void SetFloat(const std::string& name, float value) { values_[name] = value; }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }

private:
    struct Bone {
        Handle<Transform> transform;
        Vector3 restPosition;
        Quaternion restLocalRotation;
        Quaternion restRotation;
    };

    void OnCreate() override;
    void Update() override { Pose(); }

    std::array<Bone, HumanBoneCount + 1> bones_;
    std::map<std::string, float> values_;
    double startTime_ = 0;
};

} // namespace velmo

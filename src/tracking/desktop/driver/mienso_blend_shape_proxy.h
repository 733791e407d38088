#pragma once

#include "platform/avatar/animator.h"
#include "platform/avatar/blend_shape_proxy.h"

namespace velmo {

/// Collects what the parts of the driver want to show in one pass and hands it to the avatar in one step. Every value
/// also goes to the animator's parameter of the same name, if there is one; letter case does not count.
class MiensoBlendShapeProxy {
public:
    void UpdateAvatar(Handle<BlendShapeProxy> newProxy, Handle<Animator> newAnimator);

    /// While set, nothing is collected and the avatar is left alone.
    void SetSkip(bool value) { skip = value; }

    /// Begins a pass: sets all of the avatar's shapes to 0 and forgets what was collected.
    void Clear();
    /// The largest weight of a pass wins.
    void AccumulateValue(const BlendShapeKey& key, float weight);
    /// The next `Apply` first sets these groups of the avatar's shapes to 0.
    void DisableFaceParts(bool brows, bool eyes, bool mouth);
    void Apply();

private:
    void ClearDisabledParts();
    void CheckAnimatorController();
    void SetFloat(const BlendShapeKey& key, float weight);

    bool clearPSBrows = false;
    bool clearPSEyes = false;
    bool clearPSMouth = false;
    Handle<BlendShapeProxy> proxy;
    Handle<Animator> animator;
    /// The controller whose `parameters` are kept under their upper-cased names.
    std::shared_ptr<const AnimatorController> animatorController;
    std::map<std::string, AnimatorParameter> parameters;
    std::map<BlendShapeKey, float> values;
    bool skip = false;
};

} // namespace velmo

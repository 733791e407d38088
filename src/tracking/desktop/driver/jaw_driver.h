#pragma once

#include "platform/avatar/animator.h"

namespace velmo {

/// Opens an avatar's jaw through its animator's "JawMovement" parameter, or else with a clip.
class JawDriver {
public:
    void SetAvatar(Handle<Animator> avatarAnimator);

    /// `opening` is 0 to 1. The first frame of `clip`, which may be null, is the closed jaw and its second the open.
    void Open(float opening, const AnimationClip* clip);

    /// Turns the jaw bone as the clip last did; for the time after the body has been posed.
    void TurnBone() const;

private:
    void SampleJaw(const AnimationClip& clip, float time);

    Handle<Animator> animator;
    bool haveJawParameter = false;
    Handle<Transform> jawBone;
    Quaternion jawRotation;
};

} // namespace velmo

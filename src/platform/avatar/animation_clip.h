#pragma once

#include "platform/avatar/human_bone.h"
#include "platform/base/quaternion.h"

#include <vector>

namespace velmo {

class SceneObject;

/// A movement of humanoid bones that fits any avatar.
struct AnimationClip {
    struct Track {
        HumanBone bone = HumanBone::Hips;
        /// One for each frame, at least one: the bone's turn out of the T-pose, about the avatar's own axes.
        std::vector<Quaternion> turns;
    };

    /// Frames per second.
    float frameRate = 60;
    std::vector<Track> tracks;

    /// The time of the last frame, in seconds.
    float Duration() const;

    /// Poses the bones that have a track as they are at `time`, which is kept within the clip. `avatar` carries the
    /// animator.
    void Sample(SceneObject& avatar, float time) const;
};

} // namespace velmo

/*
 * Samples bone turns by blending the two frames around a moment and hands them to the avatar's
 * `Animator`.
 */
#include "platform/avatar/animation_clip.h"

#include "platform/avatar/animator.h"
#include "platform/scene/scene_object.h"

namespace velmo {

float AnimationClip::Duration() const
{
    std::size_t frames = 1;
    for (const Track& track : tracks)
        frames = std::max(frames, track.turns.size());
    return static_cast<float>(frames - 1) / frameRate;
}

void AnimationClip::Sample(SceneObject& avatar, float time) const
{
    Animator& animator = *avatar.GetComponent<Animator>();
    for (const Track& track : tracks) {
        const std::size_t last = track.turns.size() - 1;
        // A track shorter than the clip holds its last turn. At 4 frames per second, time 0.3
        // gives frame 1.2: turn 1 blended 0.2 of the way to turn 2.
        const float frame = time > 0 ? std::min(time * frameRate, static_cast<float>(last)) : 0;
        const auto before = static_cast<std::size_t>(frame);
        animator.TurnBone(
            track.bone,
            Lerp(track.turns[before], track.turns[std::min(before + 1, last)], frame - static_cast<float>(before)));
    }
}

} // namespace velmo

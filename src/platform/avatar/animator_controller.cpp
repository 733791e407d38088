/*
 * Builds a relaxed breathing loop from small tables of angles. A row becomes a track that swings
 * from its resting angles to the full breath and back, and the left arm's rows are mirrored for
 * the right. The clip is built once and shared by whoever asks for it.
 */
#include "platform/avatar/animator_controller.h"

namespace velmo {

namespace {

using enum HumanBone;

constexpr float BreathSeconds = 4.5F;
constexpr int FramesPerBreath = 18;

/// Euler angles in degrees: with the breath out, and what a full breath adds.
struct Stance {
    HumanBone bone;
    Vector3 atRest;
    Vector3 breath;
};

constexpr Stance Trunk[]{
    {Spine, {0.5F, 0, 0}, {-0.5F, 0, 0}},
    {Chest, {0.5F, 0, 0}, {-0.9F, 0, 0}},
    {Neck, {-1, 0, 0}, {1.4F, 0, 0}},
};

// The left arm lies along -x, palm down, so a turn about z lowers it and a turn about y brings it forward.
constexpr Stance LeftArm[]{
    {LeftShoulder, {0, 0, 4}, {0, 0, -1.8F}},
    {LeftUpperArm, {-3, 0, 71}, {0, 0, 1.2F}},
    {LeftLowerArm, {0, 14, 6}},
    {LeftHand, {0, 0, 4}},
    {LeftThumbProximal, {0, -12, 8}},
    {LeftThumbIntermediate, {0, -12, 0}},
};

constexpr float FingerCurl = 14;

HumanBone Next(HumanBone bone, int steps)
{
    return static_cast<HumanBone>(static_cast<int>(bone) + steps);
}

Stance OnTheRight(const Stance& left)
{
    // A mirror in the plane x = 0 keeps turns about x and reverses those about y and z: the upper
    // arm's 71 becomes -71.
    const auto mirror = [](Vector3 angles) { return Vector3{angles.x, -angles.y, -angles.z}; };
    // Relies on the order of `HumanBone`: one distance from left to right must hold for the
    // shoulder, arm and hand, and one for the thumb and fingers.
    const int steps = left.bone <= LeftHand
        ? static_cast<int>(RightHand) - static_cast<int>(LeftHand)
        : static_cast<int>(RightThumbProximal) - static_cast<int>(LeftThumbProximal);
    return {Next(left.bone, steps), mirror(left.atRest), mirror(left.breath)};
}

AnimationClip::Track Breathe(const Stance& stance)
{
    AnimationClip::Track track{stance.bone};
    // Runs to 18 inclusive, which makes 19 turns. The last equals the first, so the loop closes
    // without a jump.
    for (int frame = 0; frame <= FramesPerBreath; ++frame) {
        // Is 0, 1 and 0 at frames 0, 9 and 18, so the chest's x goes from 0.5 to -0.4 degrees and
        // back.
        const float fullness = (1 - std::cos(360 * DegreesToRadians * static_cast<float>(frame) / FramesPerBreath)) / 2;
        track.turns.push_back(Quaternion::FromEuler(stance.atRest + stance.breath * fullness));
    }
    return track;
}

AnimationClip RelaxedLoop()
{
    // 18 frames in 4.5 s make 4 frames per second; sampling blends between them.
    AnimationClip clip{FramesPerBreath / BreathSeconds};
    const auto addToBothSides = [&](const Stance& left) {
        clip.tracks.push_back(Breathe(left));
        clip.tracks.push_back(Breathe(OnTheRight(left)));
    };
    for (const Stance& stance : Trunk)
        clip.tracks.push_back(Breathe(stance));
    std::ranges::for_each(LeftArm, addToBothSides);
    for (HumanBone finger = LeftIndexProximal; finger <= LeftLittleDistal; finger = Next(finger, 1))
        addToBothSides({finger, {0, 0, FingerCurl}});
    return clip;
}

} // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Relaxed()
{
    static const auto relaxed = std::make_shared<const AnimatorController>(AnimatorController{RelaxedLoop()});
    return relaxed;
}

} // namespace velmo

/*
 * Plays the user's chosen expressions as timed cross-fades on the own avatar's face. A choice is
 * recorded at once, and a task then pauses the trackers and lip sync, clears the face and blends
 * from the old shape to the new one frame by frame. The pause outlasts the fade unless the face
 * has returned to neutral.
 */
#include "tracking/avatar/avatar_manager.h"

#include "tracking/avatar/velmo_robot_lip_sync_controller.h"

namespace velmo {

namespace {

using enum BlendShapePreset;

constexpr double CrossFadeSeconds = 0.25;

/// Clears whatever the trackers and earlier fades have left on the face.
const BlendShapeProxy::Values resetKeys{{Neutral, 1}, {A, 0},       {I, 0},     {U, 0},      {E, 0},
                                        {O, 0},       {Joy, 0},     {Angry, 0}, {Sorrow, 0}, {Fun, 0},
                                        {Blink_L, 0}, {Blink_R, 0}, {Blink, 0}};

} // namespace

void AvatarManager::UpdateFacial(BlendShapePreset newBlendShapePreset)
{
    // Recording the choice before the fade starts makes choosing the same expression twice do
    // nothing.
    const BlendShapePreset previous = std::exchange(currentAvatarData.currentBlendShape, newBlendShapePreset);
    if (previous != newBlendShapePreset)
        StartTask(AsyncSetBlendShapeValueSmooth(previous, newBlendShapePreset));
}

Routine AvatarManager::AsyncSetBlendShapeValueSmooth(BlendShapePreset previous, BlendShapePreset next)
{
    log::Info("表情を{0}　-> {1}へ変更", NameOf(previous), NameOf(next));
    SetFacePaused(true);

    const int avatar = ownAvatarCount_;
    const Handle<BlendShapeProxy> proxy = currentAvatarData.blendShapeProxy;
    // The tracker also shows shapes that `resetKeys` lacks, such as surprise. Paused, it would never take them back.
    if (proxy) {
        for (const BlendShapeClip& clip : proxy->Clips())
            proxy->ImmediatelySetValue(clip.key, 0);
    }
    const double start = GetWorld().Time();
    // After 0.1 of the 0.25 seconds `t` is 0.4, so the old shape has 0.6 and the new one 0.4. A
    // replaced avatar ends the loop without touching the pause, which adoption has already lifted.
    for (float t = 0; proxy && avatar == ownAvatarCount_;
         t = static_cast<float>((GetWorld().Time() - start) / CrossFadeSeconds)) {
        if (t >= 1) {
            proxy->SetValues({{previous, 0}, {next, 1}});
            // Another expression may have been chosen while this fade ran; its pause must then
            // survive.
            if (next == Neutral && currentAvatarData.currentBlendShape == Neutral)
                SetFacePaused(false);
            co_return;
        }
        // Has to come first: in the other order it would wipe out the two weights of the fade.
        proxy->SetValues(resetKeys);
        proxy->SetValues({{previous, 1 - t}, {next, t}});
        co_await NextFrame();
    }
}

void AvatarManager::SetFacePaused(bool paused)
{
    for (const Handle<AvatarFaceTracker>& tracker : {miensoFaceManager, faceTrackingManager}) {
        if (tracker)
            tracker->SetFacePaused(paused);
    }
    const Handle<SceneObject> avatar = currentAvatarData.obj;
    if (const auto lipSync = avatar ? avatar->GetComponent<VelmoRobotLipSyncController>() : nullptr)
        lipSync->SetEnabled(!paused);
}

} // namespace velmo

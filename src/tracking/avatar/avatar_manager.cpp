/*
 * Puts avatars into the scene and gets them ready to be seen. While the room is hosting, a choice
 * goes to the local player's online avatar; otherwise it replaces the preview and prepares the new
 * one at once. Preparation binds the solver, then starts tasks that finish frames later: one shows
 * the meshes again and, for an own avatar, another fits the height. An own avatar is also adopted,
 * which updates the state that the expression code reads and ends fades still running for its
 * predecessor.
 */
#include "tracking/avatar/avatar_manager.h"

#include "platform/audio/scene/vrm_lip_sync_blend_shape.h"
#include "platform/avatar/body_solver.h"
#include "platform/avatar/bone_lock.h"
#include "platform/avatar/eye_look_at.h"
#include "tracking/avatar/avatar_setup.h"
#include "tracking/avatar/head_target_copy.h"

namespace velmo {

namespace {

// Both waits start in the same `InitAvatar` call, so the fit after 10 frames is done before the
// meshes appear after 60. Keep this one the smaller.
constexpr int HeightFitFrames = 10;
constexpr int HiddenFrames = 60;

void BindSolver(BodySolver& solver, const Handle<Transform>& headTarget, const Handle<Transform>& pelvisTarget)
{
    solver.head.target = headTarget;
    solver.head.positionWeight = 0;
    solver.plantFeet = false;
    solver.pelvis = solver.leftLeg = solver.rightLeg = {pelvisTarget, 1, 1};
    // The same solver may be bound again, so this drops whatever arm targets it had before.
    solver.leftArm = solver.rightArm = {};
    solver.locomotionWeight = 1;
    solver.stepThreshold = 0.1F;
    solver.levelOfDetail = 1;
}

/// Keeps an avatar that hangs from its head off tiptoe.
void FixAvatarToe(const Animator& animator)
{
    using enum HumanBone;
    constexpr std::array bones{RightFoot, RightToes, LeftFoot, LeftToes};
    if (std::ranges::any_of(bones, [&](HumanBone bone) { return !animator.GetBoneTransform(bone); })) {
        log::Info("両足首以下のボーンがないためつま先立ち制限をしない");
        return;
    }
    for (const HumanBone bone : bones) {
        // The check above guarantees that the bone exists. An avatar prepared a second time
        // already has its locks and must not collect more.
        if (SceneObject& object = animator.GetBoneTransform(bone)->Object(); !object.GetComponent<BoneLock>())
            object.AddComponent<BoneLock>();
    }
}

/// Nobody sees an avatar before it has its pose and its height.
Routine HideForAWhile(std::vector<Handle<MeshRenderer>> renderers, int layer)
{
    for (const Handle<MeshRenderer>& renderer : renderers) {
        renderer->Object().layer = layer;
        renderer->Object().SetActive(false);
    }
    co_await Frames(HiddenFrames);
    for (const Handle<MeshRenderer>& renderer : renderers) {
        // The avatar may have been destroyed during the wait, which leaves its handles empty.
        if (renderer)
            renderer->Object().SetActive(true);
    }
}

} // namespace

Handle<OnlineAvatar> AvatarManager::localAvatarObj() const
{
    const auto local = std::ranges::find_if(
        OnlineAvatarInstanceList, [](const auto& avatar) { return avatar && avatar->BelongsToLocalPlayer(); });
    return local == OnlineAvatarInstanceList.end() ? nullptr : *local;
}

void AvatarManager::Start()
{
    headIKTarget->Parent()->localPosition = ForwardAxis * (room ? room->SpawnRadius() : AvatarRoom::DefaultSpawnRadius);
    // The preparation screen may have started first and chosen already.
    if (currentAvatarIndex < 0 && !OfflineAvatars().empty())
        ChangeAvatar(-1);
}

void AvatarManager::ChangeAvatar(int index)
{
    if (index < 0 && !OfflineAvatars().empty())
        index = GetWorld().random.Below(static_cast<int>(OfflineAvatars().size()));
    // Looked up before the old preview is destroyed, so an index that `at` rejects leaves that
    // preview standing.
    const auto& model = OfflineAvatars().at(index);
    if (room && room->IsHosting()) {
        ChangeHostedAvatar(index);
        return;
    }
    DestroyOfflineAvatar();
    // The name is ours and not the file's, which might contain "Pos" and so pass for a marker.
    SceneObject& avatar = offlineAvatarBase->Object().Instantiate(AvatarTemplate(model), Format("Avatar {}", index));
    // A value of 0 or more also tells `Start` that a choice has been made, so that it does not
    // replace it with a random one.
    currentAvatarIndex = index;
    InitAvatar(avatar, headIKTargetWithOffset, pelvisIKTarget, true);
}

void AvatarManager::ChangeHostedAvatar(int index)
{
    // A failure while changing or sending ends in the log and does not reach the caller of
    // `ChangeAvatar`.
    try {
        for (const SceneObject* player : onlineAvatarBase->Object().Children()) {
            if (const auto avatar = player->GetComponent<OnlineAvatar>(); avatar && avatar->BelongsToLocalPlayer()) {
                avatar->ChangeOnlineAvatar(index);
                avatar->SendNewAvatarIndex(index);
                return;
            }
        }
        log::Warning("The avatar was not changed: the local player is not in the room");
    } catch (const std::exception& error) {
        log::Warning("The avatar was not changed: {}", error.what());
    }
}

void AvatarManager::InitAvatar(SceneObject& avatar, Handle<Transform> headTarget, Handle<Transform> pelvisTarget,
                               bool isMine)
{
    const auto solver = avatar.GetComponent<BodySolver>();
    if (!solver) {
        log::Error("The template of {} lacks the BodySolver component", avatar.name);
        return;
    }
    BindSolver(*solver, headTarget, pelvisTarget);
    Animator& animator = *avatar.GetComponent<Animator>();
    FixAvatarToe(animator);
    if (isMine)
        StartTask(SetAvatarHeight(avatar));
    animator.controller = controller;
    avatar.transform.localRotation = {};
    StartTask(
        HideForAWhile(avatar.GetComponentsInChildren<MeshRenderer>(), isMine ? OwnAvatarLayer : OtherAvatarsLayer));
    // Comes last because adoption raises `onOwnAvatarPrepared`, whose listeners may expect a bound
    // solver and a set controller.
    if (isMine)
        AdoptOwnAvatar(avatar);
}

void AvatarManager::AdoptOwnAvatar(SceneObject& avatar)
{
    const auto proxy = avatar.GetComponent<BlendShapeProxy>();
    const EyeLookAt& eyes = *avatar.GetComponent<EyeLookAt>();
    for (const Handle<AvatarFaceTracker>& tracker : {faceTrackingManager, miensoFaceManager}) {
        if (tracker)
            tracker->OnChangeAvatar(proxy, eyes.leftEye, eyes.rightEye);
    }
    // `SetFacePaused` switches `VelmoRobotLipSyncController` and not this component, so the end of
    // an expression does not turn it back on.
    if (const auto lipSync = avatar.GetComponent<VrmLipSyncBlendShape>())
        lipSync->SetEnabled(false);
    // Must precede `SetFacePaused`, which finds the lip sync through `currentAvatarData`. The new
    // count stops a running fade even if the same avatar, with the same proxy, is prepared again.
    currentAvatarData = {avatar, proxy, BlendShapePreset::Neutral};
    ++ownAvatarCount_;

    // The change may have come during an expression, and a player object's models are used more than once.
    for (const BlendShapeClip& clip : proxy->Clips())
        proxy->ImmediatelySetValue(clip.key, 0);
    // A fade that stops because its avatar was replaced leaves the face paused, so the pause is
    // lifted here.
    SetFacePaused(false);
    onOwnAvatarPrepared.Raise();
}

Routine AvatarManager::SetAvatarHeight(Handle<SceneObject> avatar)
{
    co_await Frames(HeightFitFrames);
    // Another choice within the ten frames may have destroyed this avatar; its successor runs its
    // own fit.
    if (!avatar)
        co_return;
    HeadPosObject->SetPosition(avatar->GetComponent<Animator>()->GetBoneTransform(HumanBone::Head)->Position());
    HeadPosObject->Object().SetParent(vrmRoot->Object());
    HeadPosObject->localRotation = {};
    // With `HeadHeight` at 1.3, a head measured at 1.45 gives -0.15 and lowers the avatar, while
    // one at 1.2 gives +0.1 and raises it.
    diffPos = HeadHeight - HeadPosObject->localPosition.y;
    if (const auto copy = headIKTarget->Object().GetComponentInChildren<HeadTargetCopy>())
        copy->VertPosOffset = diffPos;
}

void AvatarManager::DestroyOfflineAvatar()
{
    for (SceneObject* child : offlineAvatarBase->Object().Children()) {
        // `HeadPos` stays, whereas a preview named "Avatar 3" goes. The match is case-sensitive.
        if (child->name.find("Pos") == std::string::npos)
            child->Destroy();
    }
}

void AvatarManager::DestroyOnlineAvatar()
{
    for (SceneObject* child : onlineAvatarBase->Object().Children())
        child->Destroy();
}

} // namespace velmo

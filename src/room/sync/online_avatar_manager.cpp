/*
 * Keeps one player's avatar alike on all peers. On the owner's peer, Update copies the tracked
 * head and pelvis onto the avatar's targets. A new model index goes through the server to every
 * peer's OnAvatarChangeNotice, which hands it to ChangeOnlineAvatar. Start enters the avatar in
 * the AvatarManager's list and OnDestroy takes it out again.
 */
#include "room/sync/online_avatar_manager.h"

#include "platform/system/text.h"
#include "room/sync/sync_blend_shape.h"
#include "room/sync/velmo_avatar_spawn_manager.h"
#include "tracking/avatar/head_target_limit_and_copy.h"
#include "tracking/desktop/mienso_ik_target.h"
#include "tracking/desktop/mienso_vrm_driver.h"

namespace velmo {

namespace {

constexpr int VerticalMovePauseFrames = 5;

SceneType TypeOfScene(std::string_view name)
{
    // Mobile is tested first, so a name that contains both words counts as Mobile.
    if (Contains(name, "Mobile"))
        return SceneType::Mobile;
    return Contains(name, "Desktop") ? SceneType::Desktop : SceneType::Unknown;
}

void CopyLocalPose(const Transform& from, Transform& to)
{
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
}

} // namespace

void OnlineAvatarManager::Start()
{
    currentSceneType = TypeOfScene(GetWorld().Root().name);
    AvatarManager& avatarManager = *AvatarManager::Instance();
    avatarManager.OnlineAvatarInstanceList.emplace_back(this);
    viewCamera->Object().SetActive(IsLocalPlayer());
    if (IsLocalPlayer()) {
        // Relies on currentSceneType, set above. In an Unknown scene no targets are found, and
        // Update then leaves the pose alone.
        FindOriginalTargets();
        verticalMoveNetworkTransform->SetEnabled(false);
        StartTask(EnableVerticalMoveNetworkTransform());
    } else {
        Object().SetParent(avatarManager.onlineAvatarBase->Object());
    }
}

Routine OnlineAvatarManager::EnableVerticalMoveNetworkTransform()
{
    co_await Frames(VerticalMovePauseFrames);
    verticalMoveNetworkTransform->SetEnabled(true);
}

void OnlineAvatarManager::FindOriginalTargets()
{
    Handle<Component> tracked;
    if (currentSceneType == SceneType::Desktop)
        tracked = GetWorld().FindComponent<MiensoIKTarget>();
    else if (currentSceneType == SceneType::Mobile)
        tracked = GetWorld().FindComponent<HeadTargetLimitAndCopy>();
    if (!tracked)
        return;
    // Both targets are reached through the hierarchy: the tracked component sits directly below
    // the head target, and the pelvis target is found by name under the head target's parent.
    // Moving or renaming them breaks this lookup.
    _originalHeadIKTarget = tracked->GetTransform().Parent();
    _originalPelvisIKTarget = _originalHeadIKTarget->Parent()->Object().FindChild("PelvisIKTarget")->transform;
}

void OnlineAvatarManager::Update()
{
    if (!_originalHeadIKTarget)
        return;
    CopyLocalPose(*_originalHeadIKTarget, *headIKTarget);
    // Takes over the height alone: a head at (0.1, 1.4, 0.2) gives (0, 1.4, 0).
    avatarVerticalMove->localPosition = UpAxis * _originalHeadIKTarget->localPosition.y;
    CopyLocalPose(*_originalPelvisIKTarget, *pelvisIKTarget);
}

void OnlineAvatarManager::ChangeOnlineAvatar(int index)
{
    // Everybody announces the index again at each arrival, and preparing a model hides it for a second.
    if (index < 0 || index >= std::ssize(onlineAvatars) || onlineAvatars[index]->IsActive())
        return;
    // Every model is put back and hidden before one is shown, so no two are active together.
    for (const Handle<SceneObject>& model : onlineAvatars) {
        model->transform.localPosition = defaultPosition;
        model->SetActive(false);
    }
    SceneObject& model = *onlineAvatars[index];
    model.SetActive(true);
    AvatarManager& avatarManager = *AvatarManager::Instance();
    avatarManager.InitAvatar(model, headIKTarget, pelvisIKTarget, IsLocalPlayer());
    if (IsLocalPlayer())
        avatarManager.currentAvatarIndex = index;
    // Has to follow the activation, because the search takes a proxy whose object is shown.
    Object().GetComponent<SyncBlendShape>()->UpdateCurrentProxy();
}

void OnlineAvatarManager::SendNewAvatarIndex(int index)
{
    // The server can call the clients directly, while a client has to ask it through the command.
    // Both ways end in the same client call.
    if (IsServer())
        RpcAvatarChangeNotice(index);
    else
        CmdAvatarChangeNotice(index);
}

void OnlineAvatarManager::OnAvatarChangeNotice(int index)
{
    // The owner's copy ignores its own notice, so there the model changes only by a direct call of
    // ChangeOnlineAvatar.
    if (!IsLocalPlayer())
        ChangeOnlineAvatar(index);
}

void OnlineAvatarManager::JoinPlayer()
{
    if (!IsLocalPlayer())
        return;
    VelmoAvatarSpawnManager::Instance()->RearrangePlayers();
    SendNewAvatarIndex(AvatarManager::Instance()->currentAvatarIndex);
}

void OnlineAvatarManager::LeftPlayer()
{
    VelmoAvatarSpawnManager::Instance()->RearrangePlayers();
}

void OnlineAvatarManager::OnDestroy()
{
    const Handle<AvatarManager> avatarManager = AvatarManager::Instance();
    // When the scene is torn down the manager may go first, and then there is no list to leave and
    // no local avatar to restore.
    if (!avatarManager || avatarManager->Object().IsBeingDestroyed())
        return;
    std::erase(avatarManager->OnlineAvatarInstanceList, Handle<OnlineAvatar>(this));
    if (!IsLocalPlayer())
        return;
    // The index was kept up to date by ChangeOnlineAvatar, so the local avatar carries on with the
    // model last worn online.
    avatarManager->ChangeAvatar(avatarManager->currentAvatarIndex);
    if (const auto driver = MiensoVRMDriver::Instance(); driver && currentSceneType == SceneType::Desktop)
        driver->skipApply = false;
}

} // namespace velmo

#pragma once

#include "platform/net/network_transform.h"
#include "platform/render/camera.h"
#include "tracking/avatar/avatar_manager.h"

namespace velmo {

enum class SceneType { Desktop, Mobile, Unknown };

/// The avatar of one player object. It shows the model that its owner chose, and on the owner's peer copies the
/// tracked pose onto the targets that travel to the others.
class OnlineAvatarManager : public NetworkComponent, public OnlineAvatar {
public:
    Handle<Transform> headIKTarget;
    Handle<Transform> pelvisIKTarget;
    Handle<Transform> avatarVerticalMove;
    /// One model for each preset avatar, all hidden at first.
    std::vector<Handle<SceneObject>> onlineAvatars;
    /// Shown on the owner's peer only.
    Handle<Camera> viewCamera;
    Handle<NetworkTransform> verticalMoveNetworkTransform;
    Vector3 defaultPosition;

    /// On another player's copy it marks the head.
    Handle<Transform> CameraTrans() const { return viewCamera ? &viewCamera->GetTransform() : nullptr; }

    bool BelongsToLocalPlayer() const override { return IsLocalPlayer(); }
    /// Does nothing for the index that is shown already, or one outside the list.
    void ChangeOnlineAvatar(int index) override;
    void SendNewAvatarIndex(int index) override;
    void JoinPlayer() override;
    void LeftPlayer() override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    FrameOrder Order() const override { return FrameOrder::Late; }

    Routine EnableVerticalMoveNetworkTransform();
    void FindOriginalTargets();
    void OnAvatarChangeNotice(int index);

    Command<int> CmdAvatarChangeNotice{this, [this](int index) { RpcAvatarChangeNotice(index); }};
    ClientCall<int> RpcAvatarChangeNotice{this, &OnlineAvatarManager::OnAvatarChangeNotice};

    SceneType currentSceneType = SceneType::Unknown;
    Handle<Transform> _originalHeadIKTarget;
    Handle<Transform> _originalPelvisIKTarget;
};

} // namespace velmo

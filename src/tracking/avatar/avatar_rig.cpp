/*
 * Builds the object tree that the avatar manager works on and wires its handles to it. The tracked
 * object sits below the head target and carries the component that copies its movement to the
 * other targets. The camera is added beside the rig and sees just the own avatar's layer.
 */
#include "tracking/avatar/avatar_rig.h"

#include "tracking/avatar/head_target_limit_and_copy.h"

namespace velmo {

namespace {

constexpr float CameraDistance = 2;
/// An expression zooms in to about this share of the view, which must still reach just above the tallest hair.
constexpr float ZoomedShare = 0.73F;
constexpr float AboveTheHair = 1.66F;

Camera& AddOwnCamera(SceneObject& scene, float size)
{
    SceneObject& object = scene.AddChild(std::string(MyAvatarCameraTag));
    object.tag = MyAvatarCameraTag;
    // Puts the top of the zoomed view at 1.66 whatever the size: for a size of 0.5 the camera sits
    // at 1.66 - 0.365 = 1.295, and 0.365 above that is 1.66 again.
    object.transform.localPosition = {0, AboveTheHair - ZoomedShare * size, -CameraDistance};
    auto& camera = object.AddComponent<Camera>();
    camera.lens.orthographic = true;
    camera.lens.orthographicSize = size;
    camera.cullingMask = LayerBit(OwnAvatarLayer);
    return camera;
}

} // namespace

AvatarRig AddAvatarRig(SceneObject& scene, AvatarConfig config, float cameraSize, HeadReach reach)
{
    SceneObject& root = scene.AddChild("RigRoot");
    root.transform.localPosition = ForwardAxis * AvatarRoom::DefaultSpawnRadius;
    // Half a turn makes the seat, which lies ahead of the origin, face back towards it.
    root.transform.SetLocalEulerAngles({0, 180, 0});
    SceneObject& headOffset = root.AddChild("HeadOffset");
    SceneObject& tracked = headOffset.AddChild("Tracked");
    SceneObject& pelvis = root.AddChild("PelvisIKTarget");
    SceneObject& verticalMove = root.AddChild("VerticalMove");
    SceneObject& offlineBase = verticalMove.AddChild("OfflineAvatarBase");

    HeadTargetCopy& copy = reach == HeadReach::Boxed ? tracked.AddComponent<HeadTargetLimitAndCopy>()
                                                     : tracked.AddComponent<HeadTargetCopy>();
    copy.HeadIKTargetWithOffset = headOffset.transform;
    copy.AvatarVerticalMove = verticalMove.transform;
    copy.PelvisIKTarget = pelvis.transform;

    auto& manager = scene.AddChild("AvatarManager").AddComponent<AvatarManager>();
    manager.avatarConfig = std::move(config);
    // Both handles name the parent of `Tracked`, because the height fit searches below
    // `headIKTarget` for the copy component and `Start` moves that target's own parent, `RigRoot`.
    manager.headIKTarget = manager.headIKTargetWithOffset = headOffset.transform;
    manager.pelvisIKTarget = pelvis.transform;
    manager.offlineAvatarBase = manager.vrmRoot = offlineBase.transform;
    // "Pos" in the name is what spares this marker when the preview is destroyed.
    manager.HeadPosObject = offlineBase.AddChild("HeadPos").transform;
    manager.onlineAvatarBase = scene.AddChild("OnlineAvatarBase").transform;
    return {manager, tracked, AddOwnCamera(scene, cameraSize)};
}

} // namespace velmo

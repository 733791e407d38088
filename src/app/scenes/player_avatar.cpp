/*
 * Builds the part of a player that others see, and the camera that looks out from its seat. A
 * stance object below the player carries the tracked targets, the vertical mover and the camera,
 * so they all move with it. The preset avatars are built hidden below the mover. This has to
 * happen before the blend-shape component searches the mover for a face to start with.
 */
#include "app/scenes/player_avatar.h"

#include "platform/controls/builders.h"
#include "room/performance/velmo_mobile_performance_manager.h"
#include "room/sync/online_avatar_manager.h"
#include "room/sync/room_framing.h"
#include "room/sync/seat_stance.h"
#include "room/sync/sync_blend_shape.h"
#include "room/sync/velmo_player_camera_manager.h"
#include "tracking/avatar/avatar_setup.h"
#include "tracking/avatar/head_target_copy.h"

namespace velmo {

namespace {

constexpr float ViewHeight = 1.5F;

Camera& AddViewCamera(SceneObject& stance)
{
    // The mask holds a single layer bit, so this camera draws nothing outside the layer of the
    // other users' avatars.
    auto& camera = Add<Camera>(stance, "ViewCamera");
    camera.cullingMask = LayerBit(OtherAvatarsLayer);
    // The manager is looked up anew for each player that is built. Where none exists, the camera
    // keeps the target it was created with.
    if (const auto performance = VelmoMobilePerformanceManager::Instance())
        camera.targetTexture = performance->mobileOtherAvatarRT;
    camera.Object().tag = Camera::MainTag;
    camera.Object().transform.localPosition = UpAxis * ViewHeight;
    camera.Object().AddComponent<RoomFraming>();
    stance.AddComponent<VelmoPlayerCameraManager>();
    return camera;
}

} // namespace

void AddPlayerAvatar(SceneObject& player, const AvatarConfig& config)
{
    // The own preview looks at seat 0, and shows the avatar before the first seating.
    player.transform.localPosition = ForwardAxis * AvatarRoom::DefaultSpawnRadius;
    // The player was moved out along the forward axis, so half a turn about the vertical makes it
    // face back to its parent's origin.
    player.transform.SetLocalEulerAngles({0, 180, 0});
    SceneObject& stance = Add<SeatStance>(player, "Stance").Object();

    auto& avatar = player.AddComponent<OnlineAvatarManager>();
    avatar.headIKTarget = Add<NetworkTransform>(stance, "HeadIKTarget").Object().transform;
    avatar.pelvisIKTarget = Add<NetworkTransform>(stance, "PelvisIKTarget").Object().transform;
    // The head target stays at the stance's origin. The pelvis target starts below it, so the two
    // are apart even before the first networked pose arrives.
    avatar.pelvisIKTarget->localPosition = -UpAxis * HeadTargetCopy::PelvisDrop;
    avatar.verticalMoveNetworkTransform = Add<NetworkTransform>(stance, "VerticalMove");
    SceneObject& mover = avatar.verticalMoveNetworkTransform->Object();
    avatar.avatarVerticalMove = mover.transform;
    for (const auto& model : config.PresetAvatarList()) {
        // The count is read before the child is added, so the first model becomes "Avatar 0" and
        // the next "Avatar 1". As long as the mover has no other children, this number is also the
        // model's index in the preset list and in onlineAvatars.
        SceneObject& object = mover.AddChild(Format("Avatar {}", mover.ChildCount()), false);
        AvatarTemplate(model)(object);
        avatar.onlineAvatars.emplace_back(object);
    }
    avatar.viewCamera = AddViewCamera(stance);

    // A face arrives before the news of which model it belongs to. Until then a hidden one takes it.
    player.AddComponent<SyncBlendShape>().OriginalProxy = mover.GetComponentInChildren<BlendShapeProxy>();
}

} // namespace velmo

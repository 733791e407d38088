#pragma once

#include "platform/render/camera.h"
#include "tracking/avatar/avatar_manager.h"

namespace velmo {

/// The tag and the name of the object whose camera shows the user's own avatar.
inline constexpr std::string_view MyAvatarCameraTag = "MyAvatarCamera";

/// What a scene wires to its tracker and its room.
struct AvatarRig {
    AvatarManager& manager;
    /// The head target that the tracker moves, in its parent's frame.
    SceneObject& tracked;
    /// Orthographic; it frames head and shoulders, in the preview and on seat 0 alike.
    Camera& ownCamera;
};

/// How far the avatars' heads follow the tracked one.
enum class HeadReach {
    /// Wherever the tracker puts it: the desktop's, which measures the head's lean and distance.
    Free,
    /// Only within a small box at the seat: the phone's (`HeadTargetLimitAndCopy`).
    Boxed,
};

/// Adds the avatar manager, its targets and the own avatar's camera to a scene that is still hidden:
///
///     RigRoot                 the pose of seat 0
///       HeadOffset            the head target that the avatars follow
///         Tracked         moved by the tracker and copied onto the other targets
///       PelvisIKTarget
///       VerticalMove
///         OfflineAvatarBase
///     OnlineAvatarBase
///     MyAvatarCamera
AvatarRig AddAvatarRig(SceneObject& scene, AvatarConfig config, float cameraSize, HeadReach reach);

} // namespace velmo

#pragma once

#include "core/config/avatar_config.h"
#include "platform/avatar/animator_controller.h"
#include "platform/scene/one_per_world.h"
#include "tracking/avatar/avatar_data.h"
#include "tracking/avatar/avatar_face_tracker.h"
#include "tracking/avatar/avatar_room.h"

namespace velmo {

inline constexpr int OwnAvatarLayer = 6;
inline constexpr int OtherAvatarsLayer = 7;

/// Shows the user's own avatar outside a room, prepares every avatar that appears, hands the own one to the face
/// tracker and plays the expressions that the user chooses.
class AvatarManager : public Component, public OnePerWorld<AvatarManager> {
public:
    /// A scene has one of the two.
    Handle<AvatarFaceTracker> faceTrackingManager;
    Handle<AvatarFaceTracker> miensoFaceManager;
    Handle<AvatarRoom> room;
    AvatarConfig avatarConfig;

    /// Its children whose names contain "Pos" are markers; any other is the preview avatar.
    Handle<Transform> offlineAvatarBase;
    /// The parent of the room's player objects.
    Handle<Transform> onlineAvatarBase;
    Handle<Transform> headIKTarget;
    Handle<Transform> headIKTargetWithOffset;
    Handle<Transform> pelvisIKTarget;
    /// A marker that measures the own avatar's head in the frame of `vrmRoot`.
    Handle<Transform> HeadPosObject;
    Handle<Transform> vrmRoot;
    std::shared_ptr<const AnimatorController> controller = AnimatorController::Relaxed();

    /// In metres: where the own avatar's head sits, and how far the head target may move sideways and up or down.
    float HeadHeight = 1.3F;
    float AndroidWidthLimit = 0.08F;
    float AndroidHeightLimit = 0.1F;
    /// What the last height fit added to the avatar's own height.
    float diffPos = 0;

    /// The own avatar that was prepared last, be it the preview or the one in the room.
    AvatarData currentAvatarData;
    int currentAvatarIndex = -1;
    /// Each adds and removes itself.
    std::vector<Handle<OnlineAvatar>> OnlineAvatarInstanceList;

    /// Raised at the end of `InitAvatar` for an own avatar.
    Event<> onOwnAvatarPrepared;

    const AvatarConfig::AvatarList& OfflineAvatars() const { return avatarConfig.PresetAvatarList(); }
    Handle<OnlineAvatar> localAvatarObj() const;

    /// Makes a preset the user's avatar; a negative index picks one at random.
    void ChangeAvatar(int index);

    /// Binds an avatar to its targets and hides it for its first frames. It may be prepared again and again.
    void InitAvatar(SceneObject& avatar, Handle<Transform> headTarget, Handle<Transform> pelvisTarget, bool isMine);

    /// Cross-fades the own avatar to an expression. Blinks and mouth rest until a fade back to `Neutral` has ended.
    void UpdateFacial(BlendShapePreset newBlendShapePreset);

    void DestroyOfflineAvatar();
    void DestroyOnlineAvatar();

private:
    void Start() override;

    void ChangeHostedAvatar(int index);
    void AdoptOwnAvatar(SceneObject& avatar);
    Routine SetAvatarHeight(Handle<SceneObject> avatar);

    Routine AsyncSetBlendShapeValueSmooth(BlendShapePreset previous, BlendShapePreset next);
    void SetFacePaused(bool paused);

    /// Counts the own avatars, so that a fade can tell that its avatar has been replaced.
    int ownAvatarCount_ = 0;
};

} // namespace velmo

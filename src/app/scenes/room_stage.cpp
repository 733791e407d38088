/*
 * Prepares the seating of players and the overlays of the room screen. Name labels and transfer
 * bars are not created here. Their managers get a function that builds one item and a parent
 * object to put the items under.
 */
#include "app/scenes/room_stage.h"

#include "platform/controls/builders.h"
#include "room/sync/velmo_avatar_spawn_manager.h"
#include "ui/image_sharing/velmo_image_sharing_ui_manager.h"
#include "ui/name_labels/velmo_user_name_ui_manager.h"

namespace velmo {

namespace {

// Builds the label of one user. The silent sprite is stored before the indicator is made, because
// the indicator starts out with it.
void BuildNameLabel(SceneObject& object)
{
    auto& label = object.AddComponent<VelmoUserNameUI>();
    label.notSpeakingSprite = Sprite::FromIcon("voice-silent");
    // The sprites are numbered from 1, but sit in the list from index 0.
    label.speakingSprites = {Sprite::FromIcon("voice-1"), Sprite::FromIcon("voice-2"), Sprite::FromIcon("voice-3")};
    label.playerNameLabel = AddLabel(object, "Name");
    label.staffIconImage = AddImage(object, "StaffIcon", Sprite::FromIcon("staff"));
    label.voiceChatStateIndicator = AddImage(object, "VoiceIndicator", label.notSpeakingSprite);
}

void BuildTransferBar(SceneObject& object)
{
    auto& bar = object.AddComponent<ImageSharingUI>();
    bar.label = AddLabel(object, "Caption");
    bar.progressImage = AddImage(object, "Progress");
}

} // namespace

// The seating and the avatar manager refer to each other, so both links are set here together.
// Players are placed under the avatar manager's online base, which must be set before this call.
void AddSeating(SceneObject& root, AvatarManager& avatars)
{
    auto& seating = Add<VelmoAvatarSpawnManager>(root, "AvatarSpawnManager");
    seating.playerSpawnParent = avatars.onlineAvatarBase;
    seating.avatarManager = avatars;
    avatars.room = seating;
}

void AddRoomStage(SceneObject& screen)
{
    auto& labels = Add<VelmoUserNameUIManager>(screen, "NameLabels");
    labels.userNameTemplate = BuildNameLabel;
    // The manager's own object is the parent, so the labels stay together below "NameLabels" and
    // are hidden along with the screen.
    labels.nameUIRoot = labels.Object();

    auto& transfers = Add<VelmoImageSharingUIManager>(screen, "TransferBars");
    transfers.barTemplate = BuildTransferBar;
    transfers.uiParent = transfers.Object();
}

} // namespace velmo

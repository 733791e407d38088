#pragma once

#include "platform/audio/scene/voice_comms.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "room/connection/velmo_player_manager.h"

namespace velmo {

/// Names another user, marks the counselor and shows who speaks. On the desktop its position is that of its centre in
/// the window; on the phone only its order among its siblings counts. It destroys itself once its player has gone.
class VelmoUserNameUI : public Component {
public:
    Handle<Label> playerNameLabel;
    Handle<Image> voiceChatStateIndicator;
    Handle<Image> staffIconImage;
    std::vector<Sprite> speakingSprites;
    Sprite notSpeakingSprite;
    /// Seconds.
    float spriteChangeInterval = 0.5F;
    /// Screen units above the head, in a 16:9 picture.
    float verticalOffset = 75;

    /// Does nothing while the label is hidden. The name shows a second later at the earliest.
    void Initialize(VelmoPlayerManager& player);

    /// How far above the head the label sits in a picture of this shape (width / height), in screen units.
    float OffsetAt(float aspect) const;

private:
    void OnEnable() override { _voicePlayerState = {}; }
    void Update() override;
    FrameOrder Order() const override { return FrameOrder::Latest; }

    Routine SetUp();
    void FollowHead() const;
    void ShowSpeaking();

    Handle<Transform> playerHeadTransform;
    std::size_t currentSpriteIndex = 0;
    double nextChangeTime = 0;
    Handle<VelmoPlayerManager> _player;
    Handle<VoicePlayerState> _voicePlayerState;
};

} // namespace velmo

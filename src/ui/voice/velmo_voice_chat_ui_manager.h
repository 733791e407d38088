#pragma once

#include "platform/audio/scene/voice_player_state.h"
#include "platform/controls/button.h"
#include "platform/controls/image.h"

namespace velmo {

/// The microphone control of the counseling room: it mutes the user's voice, and shows its level while unmuted.
/// Every visit begins unmuted. While the microphone has no working device it says so, in its icon and its caption,
/// whether muted or not, since then nobody hears the user either way.
class VelmoVoiceChatUIManager : public Component {
public:
    static constexpr const char* MuteCaption = "マイクのミュート";
    static constexpr const char* MissingCaption = "マイクを使用できません";

    std::string FillColorUnmuted = "#00e37b";
    std::string FillColorMuted = "#ffffff";

    Handle<Button> muteButton;
    Handle<Image> volumeIndicator;
    Handle<Image> volumeIndicatorBackground;
    /// Shown only while the microphone is missing.
    Handle<Image> missingMark;
    Sprite micNormalSprite;
    Sprite micMuteSprite;
    Sprite micMissingSprite;

    void ToggleMute();
    void OnDisconnected();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    Handle<VoicePlayerState> MyVoicePlayerStete();
    void ChooseMuted(bool muted);
    void UpdateMicIndicatorMute();

    Handle<VoicePlayerState> _myVoicePlayerStete;
    bool isMuted = false;
    bool microphoneMissing = false;
};

} // namespace velmo

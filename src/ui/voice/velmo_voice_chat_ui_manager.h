#pragma once

#include "platform/audio/scene/voice_player_state.h"
#include "platform/controls/button.h"
#include "platform/controls/image.h"

namespace velmo {

/// The microphone control of the counseling room: it mutes the user's voice, and shows its level while unmuted.
/// Every visit begins unmuted.
class VelmoVoiceChatUIManager : public Component {
public:
    std::string FillColorUnmuted = "#00e37b";
    std::string FillColorMuted = "#ffffff";

    Handle<Button> muteButton;
    Handle<Image> volumeIndicator;
    Handle<Image> volumeIndicatorBackground;
    Sprite micNormalSprite;
    Sprite micMuteSprite;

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
};

} // namespace velmo

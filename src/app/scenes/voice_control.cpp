#include "app/scenes/voice_control.h"

#include "app/scenes/bouncing_button.h"
#include "ui/voice/velmo_voice_chat_ui_manager.h"

namespace velmo {

void AddVoiceControl(SceneObject& screen)
{
    auto& control = screen.AddComponent<VelmoVoiceChatUIManager>();
    control.micNormalSprite = Sprite::FromIcon("microphone");
    control.micMuteSprite = Sprite::FromIcon("microphone-off");
    control.muteButton = AddBouncingButton(screen, "MuteButton", "マイクのミュート");
    SceneObject& button = control.muteButton->Object();
    control.volumeIndicator = button.AddComponent<Image>();
    control.volumeIndicatorBackground = AddImage(button, "VolumeBackground", control.micNormalSprite);
}

} // namespace velmo

/*
 * Gives a screen its mute button and the images that show the state of the microphone. The three
 * sprites are stored first, because two of the images are created with them.
 */
#include "app/scenes/voice_control.h"

#include "app/scenes/bouncing_button.h"
#include "ui/voice/velmo_voice_chat_ui_manager.h"

namespace velmo {

void AddVoiceControl(SceneObject& screen)
{
    auto& control = screen.AddComponent<VelmoVoiceChatUIManager>();
    control.micNormalSprite = Sprite::FromIcon("microphone");
    control.micMuteSprite = Sprite::FromIcon("microphone-off");
    control.micMissingSprite = Sprite::FromIcon("microphone-missing");
    control.muteButton = AddBouncingButton(screen, "MuteButton", VelmoVoiceChatUIManager::MuteCaption);
    SceneObject& button = control.muteButton->Object();
    // The volume is drawn on the button's own object, while the background and the missing mark
    // are children of it.
    control.volumeIndicator = button.AddComponent<Image>();
    control.volumeIndicatorBackground = AddImage(button, "VolumeBackground", control.micNormalSprite);
    control.missingMark = AddImage(button, "MicrophoneMissing", control.micMissingSprite);
    // The mark starts switched off, so a microphone counts as present until the manager finds
    // otherwise.
    control.missingMark->SetEnabled(false);
}

} // namespace velmo

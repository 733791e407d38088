/*
 * Gives access to the voice chat component on this object, connects the analyser to the user's own
 * avatar each time one is prepared, and updates the lip-sync microphone's silencing every frame.
 */
#include "room/voice/velmo_voice_comms_manager.h"

#include "room/voice/velmo_mic_manager.h"
#include "tracking/avatar/avatar_manager.h"

namespace velmo {

Handle<VoiceComms> VelmoVoiceCommsManager::VoiceComm()
{
    if (!voiceComms)
        voiceComms = Object().GetComponent<VoiceComms>();
    return voiceComms;
}

void VelmoVoiceCommsManager::Start()
{
    const Handle<AvatarManager> avatars = AvatarManager::Instance();
    if (!avatars)
        return;
    // Preparing an avatar switches its lip sync off.
    const auto driveOwnAvatar = [avatars] {
        if (const Handle<SceneObject> avatar = avatars->currentAvatarData.obj)
            VelmoMicManager::OnChangeAvatar(avatar->GetComponent<VrmLipSyncBlendShape>());
    };
    avatars->onOwnAvatarPrepared.Subscribe(this, driveOwnAvatar);
    // An avatar prepared before the subscription raised its event unheard, so it is connected here
    // directly.
    driveOwnAvatar();
}

// Muting silences the lips only inside a room; outside, a muted user's avatar still follows the
// voice.
void VelmoVoiceCommsManager::Update()
{
    // The others could read a muted user's lips.
    if (const auto microphone = VelmoMicManager::LipSyncMicrophone())
        microphone->silenced = VoiceComm()->IsMuted() && VoiceComm()->IsInRoom();
}

} // namespace velmo

/*
 * Adds two child objects to a scene: one joins voice chat, on the network's voice path, to its
 * manager; the other holds what lip sync needs, its analyzer switched off at first.
 */
#include "room/voice/voice_objects.h"

#include "room/voice/velmo_mic_manager.h"
#include "room/voice/velmo_voice_comms_manager.h"

namespace velmo {

void AddVoiceObjects(SceneObject& scene, const NetworkManager& network)
{
    SceneObject& voice = scene.AddChild("VoiceComms");
    voice.AddComponent<VoiceComms>().voicePath = network.Voice();
    voice.AddComponent<VelmoVoiceCommsManager>();

    SceneObject& lipSync = scene.AddChild(std::string(VelmoMicManager::LipSyncObjectName));
    lipSync.AddComponent<AudioSource>();
    lipSync.AddComponent<LipSyncMicrophone>();
    lipSync.AddComponent<LipSyncAnalyzer>().SetEnabled(false);
}

} // namespace velmo

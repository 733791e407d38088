#pragma once

#include "platform/audio/scene/lip_sync_microphone.h"
#include "platform/audio/scene/voice_broadcaster.h"
#include "platform/audio/scene/vrm_lip_sync_blend_shape.h"

namespace velmo {

enum class AudioProfile { Male, Female };

/// Keeps voice chat and lip sync on the same microphone and restarts them together. Operations that take several
/// frames return at once and finish by themselves. A lip-sync component that the scene lacks is skipped.
class VelmoMicManager {
public:
    /// The scene object that carries the lip-sync microphone, its audio source and the analyser.
    static constexpr std::string_view LipSyncObjectName = "LipSync";

    VelmoMicManager() = delete;

    static Handle<velmo::LipSyncMicrophone> LipSyncMicrophone();
    static Handle<AudioSource> MicInputAudioSource();
    static Handle<velmo::LipSyncAnalyzer> LipSyncAnalyzer();
    /// Empty outside a room.
    static Handle<VoiceBroadcaster> MyRecorder();

    static void RestartMic();
    static void ChangeAudioDevice(const std::string& deviceName);

    /// 0 leaves the mouth to the face tracking; 1 and 2 make it follow the voice.
    static void ChangeLipSyncMethod(int value);
    static void SetAudioProfile(AudioProfile audioProfile);

    static void ResetVoiceMicrophone();
    static void InitRecording();
    /// Has the lip-sync microphone hand its audio source a new clip, and plays that from a clean start.
    static void PlayAudioSoruce();

    /// Makes the analyser drive this avatar alone.
    static void OnChangeAvatar(Handle<LipSyncBlendShape> blendShape);

    static void InitVoiceChat();
    static void InitLipSync();
    static std::shared_ptr<const AudioClip> GetAudioClip();
};

} // namespace velmo

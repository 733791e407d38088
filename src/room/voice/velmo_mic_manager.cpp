/*
 * Ties the voice chat's capture to the scene's lip-sync microphone, audio source and analyser. The
 * handles and the chosen lip-sync mode live in one state per world, and the handles are looked up
 * when first needed. The mode is applied to the current avatar and again to one that is attached
 * later. Work that spans frames runs as tasks on a component of the root object, so the static
 * functions need no object of their own.
 */
#include "room/voice/velmo_mic_manager.h"

#include "platform/audio/scene/sound.h"
#include "room/connection/velmo_player_manager.h"
#include "room/voice/velmo_voice_comms_manager.h"
#include "tracking/avatar/avatar_manager.h"
#include "tracking/avatar/velmo_robot_lip_sync_controller.h"

namespace velmo {
namespace {

// While this is true, SetAudioProfile loads "Female" for either profile, so methods 1 and 2 have
// the same effect.
constexpr bool useOnlyFamaleProfile = true;
// Counted from the frame in which the new clip is first seen.
constexpr int FramesBeforeReplay = 5;

struct MicState {
    Handle<LipSyncMicrophone> _lipSyncMicrophone;
    Handle<AudioSource> micInputAudioSoruce;
    Handle<LipSyncAnalyzer> _lipSyncAnalyzer;
    Handle<VoiceBroadcaster> _myRecorder;
    // Written by ChangeLipSyncMethod and read whenever an avatar's lip sync is set up.
    bool useAudioLipSync = false;
    /// Owns the operations that take several frames.
    Handle<Component> taskOwner;
};

MicState& State()
{
    return World::Current().State<MicState>();
}

template <class T>
Handle<T> FindOnce(Handle<T>& cached)
{
    // An empty result is not remembered as final: the next call searches again and finds a
    // component that has appeared since.
    if (!cached)
        cached = World::Current().FindComponent<T>();
    return cached;
}

void StartTask(Routine task)
{
    Handle<Component>& owner = State().taskOwner;
    if (!owner)
        owner = World::Current().Root().AddComponent<Component>();
    owner->StartTask(std::move(task));
}

Handle<SceneObject> CurrentAvatar()
{
    const auto avatars = AvatarManager::Instance();
    return avatars ? avatars->currentAvatarData.obj : nullptr;
}

template <class T>
void FollowLipSyncMethod(const Handle<SceneObject>& avatar)
{
    // A missing avatar, or one without this kind of component, is skipped, so callers can try
    // several kinds in turn.
    if (const Handle<T> component = avatar ? avatar->GetComponent<T>() : nullptr)
        component->SetEnabled(State().useAudioLipSync);
}

Routine ReplayAudioSource(Handle<AudioSource> source)
{
    // Clearing the clip first makes the loop wait for a new one instead of accepting the old. As
    // long as none arrives, the task keeps waiting.
    source->clip = nullptr;
    while (!source->clip)
        co_await NextFrame();
    co_await Frames(FramesBeforeReplay);
    source->Stop();
    co_await NextFrame();
    source->Play();
}

// The avatar may not exist yet when the method is chosen. The on/off state is read after the wait,
// so a choice made in the meantime counts.
Routine SwitchAvatarLipSync(int value)
{
    while (!CurrentAvatar())
        co_await NextFrame();
    FollowLipSyncMethod<VrmLipSyncBlendShape>(CurrentAvatar());
    FollowLipSyncMethod<VelmoRobotLipSyncController>(CurrentAvatar());
    if (value == 1 || value == 2)
        VelmoMicManager::SetAudioProfile(value == 1 ? AudioProfile::Male : AudioProfile::Female);
}

} // namespace

Handle<LipSyncMicrophone> VelmoMicManager::LipSyncMicrophone()
{
    return FindOnce(State()._lipSyncMicrophone);
}

Handle<AudioSource> VelmoMicManager::MicInputAudioSource()
{
    // A reference into the state, so that the assignment below fills the cache.
    Handle<AudioSource>& source = State().micInputAudioSoruce;
    if (!source) {
        if (const Handle<SceneObject> object = World::Current().Root().Find(LipSyncObjectName))
            source = object->GetComponent<AudioSource>();
    }
    return source;
}

Handle<LipSyncAnalyzer> VelmoMicManager::LipSyncAnalyzer()
{
    return FindOnce(State()._lipSyncAnalyzer);
}

Handle<VoiceBroadcaster> VelmoMicManager::MyRecorder()
{
    // The player is checked before the cache, so a recorder kept from earlier is not handed out
    // once the local player is gone.
    const auto player = VelmoPlayerManager::LocalPlayer();
    if (!player)
        return {};
    Handle<VoiceBroadcaster>& recorder = State()._myRecorder;
    if (!recorder)
        recorder = player->Recorder();
    return recorder;
}

void VelmoMicManager::RestartMic()
{
    // With a recorder the voice chat's capture is reset; without one the lip-sync microphone is
    // restarted directly. The audio source is replayed in both cases.
    if (MyRecorder()) {
        ResetVoiceMicrophone();
    } else if (const auto microphone = LipSyncMicrophone()) {
        microphone->StopRecording();
        microphone->StartRecording();
    }
    PlayAudioSoruce();
}

void VelmoMicManager::ChangeAudioDevice(const std::string& deviceName)
{
    const std::vector<std::string> names = Sound().MicrophoneNames();
    const auto found = std::ranges::find(names, deviceName);
    // The lip-sync microphone is chosen by its place in the list, so the second name gives 1 and
    // an unknown name gives -1. Voice chat takes the name itself.
    if (const auto microphone = LipSyncMicrophone())
        microphone->SetDeviceIndex(found == names.end() ? -1 : static_cast<int>(found - names.begin()));
    VelmoVoiceCommsManager::Instance()->VoiceComm()->SetMicrophoneName(deviceName);
    // Only with a recorder is capture restarted here; otherwise just the device choice is stored.
    if (MyRecorder())
        InitRecording();
}

void VelmoMicManager::ChangeLipSyncMethod(int value)
{
    State().useAudioLipSync = value != 0;
    // The analyser is switched at once, whereas the avatar's components follow in a task that may
    // have to wait for the avatar.
    if (const auto analyzer = LipSyncAnalyzer())
        analyzer->SetEnabled(State().useAudioLipSync);
    StartTask(SwitchAvatarLipSync(value));
}

void VelmoMicManager::SetAudioProfile(AudioProfile audioProfile)
{
    const bool female = useOnlyFamaleProfile || audioProfile == AudioProfile::Female;
    if (const auto analyzer = LipSyncAnalyzer())
        analyzer->profile = audio::LoadVowelProfile(female ? "Female" : "Male");
}

void VelmoMicManager::ResetVoiceMicrophone()
{
    if (const auto comms = World::Current().FindComponent<VoiceComms>())
        comms->ResetMicrophoneCapture();
    else
        log::Error("ボイスチャットがシーンに見つからないため、マイクをリセットできません");
}

void VelmoMicManager::InitRecording()
{
    ResetVoiceMicrophone();
    PlayAudioSoruce();
}

void VelmoMicManager::PlayAudioSoruce()
{
    if (const auto source = MicInputAudioSource())
        StartTask(ReplayAudioSource(source));
}

void VelmoMicManager::OnChangeAvatar(Handle<LipSyncBlendShape> blendShape)
{
    // Without a blend shape the analyser keeps its present listener.
    if (!blendShape)
        return;
    blendShape->SetEnabled(State().useAudioLipSync);
    FollowLipSyncMethod<VelmoRobotLipSyncController>(blendShape->Object());
    const auto analyzer = LipSyncAnalyzer();
    if (!analyzer) {
        log::Warning("リップシンクの解析コンポーネントがシーンに見つかりません");
        return;
    }
    // Removes the previous avatar's subscription. Without this, both avatars would be driven, and
    // repeated calls for one avatar would add up.
    analyzer->onLipSyncUpdate.Clear();
    analyzer->onLipSyncUpdate.Subscribe(blendShape.Get(), &LipSyncBlendShape::OnLipSyncUpdate);
}

void VelmoMicManager::InitVoiceChat()
{
    FollowLipSyncMethod<VrmLipSyncBlendShape>(CurrentAvatar());
    if (const auto microphone = LipSyncMicrophone())
        microphone->StopRecording();
    // The microphone was stopped just before, so the replay task waits until recording supplies a
    // clip again.
    PlayAudioSoruce();
}

void VelmoMicManager::InitLipSync()
{
    if (const auto microphone = LipSyncMicrophone())
        microphone->StartRecording();
}

// Callers must expect null when the scene has no lip-sync microphone.
std::shared_ptr<const AudioClip> VelmoMicManager::GetAudioClip()
{
    if (const auto microphone = LipSyncMicrophone())
        return microphone->Clip();
    log::Warning("リップシンクのマイクがシーンに見つかりません");
    return nullptr;
}

} // namespace velmo

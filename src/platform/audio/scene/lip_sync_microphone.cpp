/*
 * Keeps the newest stretch of microphone sound in a clip that the neighbouring `AudioSource` plays
 * to the analyser. The tap's callback collects frames in `heard_`, and `Update` copies them into
 * the clip; `heardMutex_` guards the buffer between the two.
 */
#include "platform/audio/scene/lip_sync_microphone.h"

#include "platform/audio/scene/lip_sync_analyzer.h"
#include "platform/audio/scene/sound.h"
#include "platform/scene/scene_object.h"

namespace velmo {
namespace {

constexpr std::size_t ClipLength = 4 * audio::FrameSamples;

} // namespace

// An index outside the list selects the default device. Dropping the tap is enough to switch, as
// `FollowDevice` opens the new name at the next recording update.
void LipSyncMicrophone::SetDeviceIndex(int index)
{
    const std::vector<std::string> names = Sound().MicrophoneNames();
    deviceIndex_ = index;
    deviceName_ = index >= 0 && index < std::ssize(names) ? names[index] : "";
    tap_.reset();
}

void LipSyncMicrophone::StartRecording()
{
    recording_ = true;
}

void LipSyncMicrophone::StopRecording()
{
    recording_ = false;
    tap_.reset();
    // The source still shares this clip, so it is emptied before being let go; otherwise the
    // analyser would go on reading the last sound.
    if (clip_)
        clip_->samples.clear();
    clip_.reset();
}

void LipSyncMicrophone::Update()
{
    if (!recording_)
        return;
    const Handle<AudioSource> source = Object().GetComponent<AudioSource>();
    // Also takes the source back when another clip has been put into it.
    if (!clip_ || source->clip != clip_) {
        source->clip = clip_ = std::make_shared<AudioClip>();
        source->Play();
        tap_.reset();
    }
    FollowDevice();
    RefreshClip();
}

void LipSyncMicrophone::FollowDevice()
{
    const auto analyzer = Object().GetComponent<LipSyncAnalyzer>();
    if (!analyzer || !analyzer->IsEnabled())
        tap_.reset();
    else if (!tap_)
        tap_.emplace(Sound().OpenMicrophone(deviceName_), [this](const audio::Frame& frame) { Hear(frame); });
}

void LipSyncMicrophone::Hear(const audio::Frame& frame)
{
    const std::scoped_lock lock(heardMutex_);
    // `heard_` grows and shrinks by whole frames, so it meets the limit of 1920 samples exactly;
    // the oldest 10 ms then make room.
    if (heard_.size() == ClipLength)
        heard_.erase(heard_.begin(), heard_.begin() + audio::FrameSamples);
    heard_.insert(heard_.end(), frame.begin(), frame.end());
}

void LipSyncMicrophone::RefreshClip()
{
    const std::scoped_lock lock(heardMutex_);
    // A device that has gone away would otherwise leave the mouth on its last vowel.
    if (silenced || !tap_ || !tap_->Works())
        heard_.clear();
    clip_->samples = heard_;
}

} // namespace velmo

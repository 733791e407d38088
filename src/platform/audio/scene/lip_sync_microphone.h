#pragma once

#include "platform/audio/engine/microphone.h"
#include "platform/audio/scene/audio_source.h"

namespace velmo {

/// Records the user's voice, free of the loudspeaker's echo, into the clip of the `AudioSource` on the same object.
/// It records from the start, but holds the device only while the `LipSyncAnalyzer` beside it is enabled.
class LipSyncMicrophone : public Component {
public:
    /// While set, the clip holds silence.
    bool silenced = false;

    /// A place in the list of microphone names; -1 stands for the system's default.
    int DeviceIndex() const { return deviceIndex_; }
    void SetDeviceIndex(int index);

    void StartRecording();
    void StopRecording();

    /// The newest sound, refreshed every frame. Null while not recording.
    std::shared_ptr<const AudioClip> Clip() const { return clip_; }

protected:
    void Update() override;
    void OnDisable() override { tap_.reset(); }
    FrameOrder Order() const override { return FrameOrder::Early; }

private:
    void FollowDevice();
    void Hear(const audio::Frame& frame);
    void RefreshClip();

    bool recording_ = true;
    int deviceIndex_ = -1;
    /// Kept beside the index, which would mean another device once one is plugged in or out.
    std::string deviceName_;
    std::shared_ptr<AudioClip> clip_;

    std::mutex heardMutex_;
    audio::Samples heard_;

    std::optional<audio::MicrophoneTap> tap_; // last, so that it stops calling first
};

} // namespace velmo

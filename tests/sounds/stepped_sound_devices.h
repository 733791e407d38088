#pragma once

#include "platform/audio/devices/sound_devices.h"

#include <deque>
#include <map>
#include <optional>

namespace velmo::audio {

/// Devices in memory that run only inside `Advance`, on the caller's thread. They must outlive their streams.
class SteppedSoundDevices final : public SoundDevices {
public:
    explicit SteppedSoundDevices(std::vector<std::string> microphones = {"内蔵マイク", "ヘッドセット"});

    /// Queues sound in front of a microphone, by default the first. It passes whether or not anyone listens.
    void Say(SampleView sound, const std::string& microphone = {});

    /// Starts keeping what the speaker plays, and forgets what was kept before.
    void StartRecording() { played_.emplace(); }
    const Samples& Played() const { return played_.value(); }

    void Plug(const std::string& microphone);
    /// The microphone leaves the list and its streams fail.
    void Unplug(const std::string& microphone);
    void SetSpeakerPlugged(bool plugged);
    /// The speaker's next callback comes so much later than its device can wait, as on a busy machine: the device
    /// plays that much silence and then goes on where it stopped.
    void HoldBackSpeaker(double seconds);

    bool IsCapturing(const std::string& microphone) const;

    std::vector<std::string> MicrophoneNames() override { return microphones_; }
    std::unique_ptr<SoundStream> OpenMicrophone(const std::string& name, Capture capture) override;
    std::unique_ptr<SoundStream> OpenSpeaker(Render render) override;
    void Advance(double seconds) override;

private:
    struct Stream;

    void Fail(const std::string& device);
    void RunSpeaker(std::size_t count);
    void RunMicrophone(const std::string& name, std::size_t count);

    std::vector<std::string> microphones_;
    bool speakerPlugged_ = true;
    std::vector<Stream*> streams_;
    std::map<std::string, std::deque<float>> said_;
    std::optional<Samples> played_;
    Samples block_;
    std::size_t heldBack_ = 0;
    std::size_t dryPlayed_ = 0;
    double owedSamples_ = 0;
};

} // namespace velmo::audio

#pragma once

#include "platform/audio/engine/microphone.h"

namespace velmo::audio {

/// One application's speaker and microphones. A device is opened when it is first needed. One that is missing or
/// goes away costs one warning, and is tried again whenever a microphone is asked for; a microphone in use is also
/// tried again every few seconds, so that one plugged back in is heard without a restart. Main thread only.
class SoundEngine {
public:
    explicit SoundEngine(SoundDevices& devices);

    std::vector<std::string> MicrophoneNames() const { return devices_.MicrophoneNames(); }

    /// The microphone of that name, or the default one for an empty name; it must not outlive the engine. It is
    /// never null, but stays silent while its device is missing.
    std::shared_ptr<Microphone> OpenMicrophone(std::string name);

    /// Closes and opens every microphone that is in use.
    void RestartMicrophones();

    /// Plays until the sound ends or is stopped. Without a speaker it waits for one.
    void Play(std::shared_ptr<Playable> sound);
    void Stop(const Playable& sound) { speaker_.Stop(sound); }

    /// Plays once, now or never.
    void PlayOnce(Samples sound);

    /// Call once a frame.
    void Update(double deltaTime);

private:
    std::vector<std::shared_ptr<Microphone>> MicrophonesInUse();
    void OpenSpeaker();
    /// What does not work; empty when all is well.
    std::string Trouble();

    SoundDevices& devices_;
    Speaker speaker_;
    bool speakerWanted_ = false;
    std::vector<std::weak_ptr<Microphone>> microphones_;
    bool warned_ = false;
    double secondsUntilCheck_ = 0;
    double secondsUntilRetry_ = 0;
};

} // namespace velmo::audio

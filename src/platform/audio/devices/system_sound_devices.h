#pragma once

#include "platform/audio/devices/sound_devices.h"

namespace velmo::audio {

/// The real devices. Each stream has a thread and a connection to the sound system of its own, so opening one
/// again also recovers from a restart of the sound server.
class SystemSoundDevices final : public SoundDevices {
public:
    /// With `onlyMicrophone`, all other microphones are hidden; a name that none bears hides them all.
    explicit SystemSoundDevices(std::string onlyMicrophone = {});

    std::vector<std::string> MicrophoneNames() override;
    std::unique_ptr<SoundStream> OpenMicrophone(const std::string& name, Capture capture) override;
    std::unique_ptr<SoundStream> OpenSpeaker(Render render) override;

private:
    std::string onlyMicrophone_;
};

} // namespace velmo::audio

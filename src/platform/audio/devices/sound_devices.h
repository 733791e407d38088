#pragma once

#include "platform/audio/samples.h"

#include <functional>
#include <memory>
#include <string>

namespace velmo::audio {

/// A running microphone or speaker. Once it is destroyed its callback is not running and never runs again.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// Whether the device has gone away. Ask every frame; a failed stream stays failed.
    virtual bool Failed() = 0;

    /// How long sound spends between the callback and the air, as far as the system knows.
    virtual int LatencyMilliseconds() const { return 0; }
};

/// The machine's sound hardware. Callbacks come on any thread and with any number of samples.
class SoundDevices {
public:
    using Capture = std::function<void(SampleView)>;
    /// Gets silence and fills it. `dry` tells how many samples of silence the device has played since the call
    /// before, for want of sound, after which it goes on where it stopped.
    using Render = std::function<void(std::span<float> output, std::size_t dry)>;

    virtual ~SoundDevices() = default;

    /// Distinct names, the system's default first.
    virtual std::vector<std::string> MicrophoneNames() = 0;

    /// Null when there is no such microphone or it does not start.
    virtual std::unique_ptr<SoundStream> OpenMicrophone(const std::string& name, Capture capture) = 0;

    /// The system's default speaker. Null when there is none.
    virtual std::unique_ptr<SoundStream> OpenSpeaker(Render render) = 0;

    /// Tells devices that have no clock of their own that time has passed.
    virtual void Advance(double /*seconds*/) { }
};

} // namespace velmo::audio

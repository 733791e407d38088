#pragma once

#include "platform/audio/devices/sound_devices.h"

#include <atomic>
#include <memory>
#include <thread>

#include <cubeb/cubeb.h>

namespace velmo::audio {

/// A connection to the sound system; null where there is none.
using SoundContext = std::unique_ptr<cubeb, decltype(&cubeb_destroy)>;

/// A microphone as the sound system lists it.
struct InputDevice {
    std::string name;
    std::string systemId;
    /// Valid as long as the context that listed it.
    cubeb_devid handle;
};

/// One stream of the sound system, which calls back on a thread of its own. It owns the connection that opened it.
class SystemSoundStream final : public SoundStream {
public:
    SystemSoundStream(SoundContext context, const InputDevice& microphone, SoundDevices::Capture capture);
    SystemSoundStream(SoundContext context, SoundDevices::Render render);
    ~SystemSoundStream() override;

    bool Failed() override;
    int LatencyMilliseconds() const override;

private:
    void Start(const char* name, cubeb_devid microphone);
    void WatchMicrophones(cubeb_device_collection_changed_callback onChange);
    bool HasItsMicrophone() const;
    /// How much silence the speaker's device has played for want of sound since the last call. On the callback's
    /// thread.
    std::size_t DrySamples();

    static long OnData(cubeb_stream*, void* user, const void* input, void* output, long count);
    static void OnState(cubeb_stream*, void* user, cubeb_state state);

    SoundContext context_;
    std::string microphoneId_;
    SoundDevices::Capture capture_;
    SoundDevices::Render render_;
    cubeb_stream* stream_ = nullptr;
    std::atomic<bool> failed_ = false;
    std::atomic<bool> microphonesChanged_ = false;
    /// The first callback may come on this thread, whose priority must stay as it is.
    std::thread::id opener_ = std::this_thread::get_id();
    bool prioritised_ = false;

    // The speaker's callback alone uses these. The device's position falls behind the steady clock only while it
    // waits for sound after running dry: by how much tells what it lost.
    std::int64_t handedOut_ = 0;
    std::int64_t lastPosition_ = 0;
    std::int64_t lag_ = 0;
    bool ranDry_ = false;
};

} // namespace velmo::audio

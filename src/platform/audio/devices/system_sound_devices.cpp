#include "platform/audio/devices/system_sound_devices.h"

#include "platform/scene/format.h"

#include <atomic>
#include <thread>
#include <utility>

#include <cubeb/cubeb.h>
#include <pthread.h>

namespace velmo::audio {
namespace {

constexpr std::uint32_t WantedLatency = SamplesIn(10);

using Context = std::unique_ptr<cubeb, decltype(&cubeb_destroy)>;

Context Connect()
{
    cubeb* context = nullptr;
    return {cubeb_init(&context, "Velmo", nullptr) == CUBEB_OK ? context : nullptr, cubeb_destroy};
}

struct InputDevice {
    std::string name;
    std::string systemId;
    /// Valid as long as the context that listed it.
    cubeb_devid handle;
};

bool IsMicrophone(const cubeb_device_info& info)
{
    // A monitor records whatever the machine plays, which nobody means to send into a room.
    return info.state == CUBEB_DEVICE_STATE_ENABLED && info.device_id
        && !std::string_view(info.device_id).ends_with(".monitor");
}

std::vector<InputDevice> ListMicrophones(cubeb* context)
{
    std::vector<InputDevice> devices;
    cubeb_device_collection found{};
    if (!context || cubeb_enumerate_devices(context, CUBEB_DEVICE_TYPE_INPUT, &found) != CUBEB_OK)
        return devices;
    for (const cubeb_device_info& info : std::span(found.device, found.count)) {
        if (!IsMicrophone(info))
            continue;
        const std::string label = info.friendly_name ? info.friendly_name : info.device_id;
        std::string name = label;
        for (int twin = 2; std::ranges::count(devices, name, &InputDevice::name) > 0; ++twin)
            name = Format("{} ({})", label, twin);
        devices.insert(info.preferred ? devices.begin() : devices.end(), {name, info.device_id, info.devid});
    }
    cubeb_device_collection_destroy(context, &found);
    return devices;
}

/// Where the user may have it, this keeps busy programs from making the sound stutter. Elsewhere nothing changes.
void AskForRealTimePriority()
{
    const sched_param priority{.sched_priority = 5};
    pthread_setschedparam(pthread_self(), SCHED_RR, &priority);
}

class Stream final : public SoundStream {
public:
    Stream(Context context, const InputDevice& microphone, SoundDevices::Capture capture)
        : context_(std::move(context))
        , microphoneId_(microphone.systemId)
        , capture_(std::move(capture))
    {
        WatchMicrophones([](cubeb*, void* self) { static_cast<Stream*>(self)->microphonesChanged_ = true; });
        Start("Microphone", microphone.handle);
    }

    Stream(Context context, SoundDevices::Render render)
        : context_(std::move(context))
        , render_(std::move(render))
    {
        Start("Speaker", nullptr);
    }

    ~Stream() override
    {
        if (capture_)
            WatchMicrophones(nullptr);
        if (!stream_)
            return;
        cubeb_stream_stop(stream_);
        cubeb_stream_destroy(stream_);
    }

    bool Failed() override
    {
        // A sound server hands the stream of an unplugged microphone to some other, which the user did not choose.
        if (microphonesChanged_.exchange(false) && !failed_ && !HasItsMicrophone())
            failed_ = true;
        return failed_;
    }

    int LatencyMilliseconds() const override
    {
        std::uint32_t samples = 0;
        const auto ask = capture_ ? cubeb_stream_get_input_latency : cubeb_stream_get_latency;
        return !failed_ && ask(stream_, &samples) == CUBEB_OK ? static_cast<int>(samples / SamplesIn(1)) : 0;
    }

private:
    void Start(const char* name, cubeb_devid microphone)
    {
        cubeb_stream_params format{CUBEB_SAMPLE_FLOAT32NE, SampleRate, 1, CUBEB_LAYOUT_MONO, CUBEB_STREAM_PREF_NONE};
        cubeb_stream* stream = nullptr;
        const int result =
            cubeb_stream_init(context_.get(), &stream, name, microphone, capture_ ? &format : nullptr, nullptr,
                              render_ ? &format : nullptr, WantedLatency, OnData, OnState, this);
        stream_ = result == CUBEB_OK ? stream : nullptr;
        if (!stream_ || cubeb_stream_start(stream_) != CUBEB_OK)
            failed_ = true;
    }

    void WatchMicrophones(cubeb_device_collection_changed_callback onChange)
    {
        cubeb_register_device_collection_changed(context_.get(), CUBEB_DEVICE_TYPE_INPUT, onChange,
                                                 onChange ? this : nullptr);
    }

    bool HasItsMicrophone() const
    {
        cubeb_device* current = nullptr;
        if (cubeb_stream_get_current_device(stream_, &current) != CUBEB_OK)
            return true;
        const bool same = !current->input_name || current->input_name == microphoneId_;
        cubeb_stream_device_destroy(stream_, current);
        return same;
    }

    static long OnData(cubeb_stream*, void* user, const void* input, void* output, long count)
    {
        Stream& self = *static_cast<Stream*>(user);
        if (std::this_thread::get_id() != self.opener_ && !std::exchange(self.prioritised_, true))
            AskForRealTimePriority();
        const auto size = static_cast<std::size_t>(count);
        if (input && !self.failed_)
            self.capture_({static_cast<const float*>(input), size});
        if (output) {
            const std::span samples(static_cast<float*>(output), size);
            std::ranges::fill(samples, 0.0f);
            self.render_(samples);
        }
        return count;
    }

    static void OnState(cubeb_stream*, void* user, cubeb_state state)
    {
        if (state == CUBEB_STATE_ERROR)
            static_cast<Stream*>(user)->failed_ = true;
    }

    Context context_;
    std::string microphoneId_;
    SoundDevices::Capture capture_;
    SoundDevices::Render render_;
    cubeb_stream* stream_ = nullptr;
    std::atomic<bool> failed_ = false;
    std::atomic<bool> microphonesChanged_ = false;
    /// The first callback may come on this thread, whose priority must stay as it is.
    std::thread::id opener_ = std::this_thread::get_id();
    bool prioritised_ = false;
};

template <class... Args>
std::unique_ptr<SoundStream> Start(Args&&... args)
{
    auto stream = std::make_unique<Stream>(std::forward<Args>(args)...);
    return stream->Failed() ? nullptr : std::move(stream);
}

} // namespace

SystemSoundDevices::SystemSoundDevices(std::string onlyMicrophone)
    : onlyMicrophone_(std::move(onlyMicrophone))
{
}

std::vector<std::string> SystemSoundDevices::MicrophoneNames()
{
    std::vector<std::string> names;
    for (InputDevice& device : ListMicrophones(Connect().get())) {
        if (onlyMicrophone_.empty() || device.name == onlyMicrophone_)
            names.push_back(std::move(device.name));
    }
    return names;
}

std::unique_ptr<SoundStream> SystemSoundDevices::OpenMicrophone(const std::string& name, Capture capture)
{
    if (!onlyMicrophone_.empty() && name != onlyMicrophone_)
        return nullptr;
    Context context = Connect();
    const std::vector<InputDevice> devices = ListMicrophones(context.get());
    const auto device = std::ranges::find(devices, name, &InputDevice::name);
    return device == devices.end() ? nullptr : Start(std::move(context), *device, std::move(capture));
}

std::unique_ptr<SoundStream> SystemSoundDevices::OpenSpeaker(Render render)
{
    Context context = Connect();
    return context ? Start(std::move(context), std::move(render)) : nullptr;
}

} // namespace velmo::audio

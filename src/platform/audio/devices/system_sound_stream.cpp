#include "platform/audio/devices/system_sound_stream.h"

#include "platform/base/thread_priority.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <utility>

namespace velmo::audio {
namespace {

constexpr std::uint32_t MicrophoneLatency = SamplesIn(10);
/// A speaker that runs dry plays silence, waits until it holds this much again, and then goes on where it stopped.
/// With every core busy the sound server's callbacks come up to 11 ms late, so the speaker holds more.
constexpr std::uint32_t SpeakerLatency = SamplesIn(15);

/// Shorter lapses are the interpolation of the device's position, not silence.
constexpr std::int64_t ShortestDryRun = SamplesIn(1) / 2;
/// Above the network's, whose packets it waits for.
constexpr int SoundPriority = 5;

std::int64_t SteadySamples()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count() * SampleRate / 1'000'000;
}

} // namespace

SystemSoundStream::SystemSoundStream(SoundContext context, const InputDevice& microphone, SoundDevices::Capture capture)
    : context_(std::move(context))
    , microphoneId_(microphone.systemId)
    , capture_(std::move(capture))
{
    WatchMicrophones([](cubeb*, void* self) { static_cast<SystemSoundStream*>(self)->microphonesChanged_ = true; });
    Start("Microphone", microphone.handle);
}

SystemSoundStream::SystemSoundStream(SoundContext context, SoundDevices::Render render)
    : context_(std::move(context))
    , render_(std::move(render))
{
    Start("Speaker", nullptr);
}

SystemSoundStream::~SystemSoundStream()
{
    if (capture_)
        WatchMicrophones(nullptr);
    if (!stream_)
        return;
    cubeb_stream_stop(stream_);
    cubeb_stream_destroy(stream_);
}

bool SystemSoundStream::Failed()
{
    // A sound server hands the stream of an unplugged microphone to some other, which the user did not choose.
    if (microphonesChanged_.exchange(false) && !failed_ && !HasItsMicrophone())
        failed_ = true;
    return failed_;
}

int SystemSoundStream::LatencyMilliseconds() const
{
    std::uint32_t samples = 0;
    const auto ask = capture_ ? cubeb_stream_get_input_latency : cubeb_stream_get_latency;
    return !failed_ && ask(stream_, &samples) == CUBEB_OK ? static_cast<int>(samples / SamplesIn(1)) : 0;
}

void SystemSoundStream::Start(const char* name, cubeb_devid microphone)
{
    cubeb_stream_params format{CUBEB_SAMPLE_FLOAT32NE, SampleRate, 1, CUBEB_LAYOUT_MONO, CUBEB_STREAM_PREF_NONE};
    cubeb_stream* stream = nullptr;
    const int result = cubeb_stream_init(context_.get(), &stream, name, microphone, capture_ ? &format : nullptr,
                                         nullptr, render_ ? &format : nullptr,
                                         render_ ? SpeakerLatency : MicrophoneLatency, OnData, OnState, this);
    stream_ = result == CUBEB_OK ? stream : nullptr;
    if (!stream_ || cubeb_stream_start(stream_) != CUBEB_OK)
        failed_ = true;
}

void SystemSoundStream::WatchMicrophones(cubeb_device_collection_changed_callback onChange)
{
    cubeb_register_device_collection_changed(context_.get(), CUBEB_DEVICE_TYPE_INPUT, onChange,
                                             onChange ? this : nullptr);
}

bool SystemSoundStream::HasItsMicrophone() const
{
    cubeb_device* current = nullptr;
    if (cubeb_stream_get_current_device(stream_, &current) != CUBEB_OK)
        return true;
    const bool same = !current->input_name || current->input_name == microphoneId_;
    cubeb_stream_device_destroy(stream_, current);
    return same;
}

long SystemSoundStream::OnData(cubeb_stream*, void* user, const void* input, void* output, long count)
{
    SystemSoundStream& self = *static_cast<SystemSoundStream*>(user);
    if (std::this_thread::get_id() != self.opener_ && !std::exchange(self.prioritised_, true))
        AskForHighestPriority(SoundPriority);
    const auto size = static_cast<std::size_t>(count);
    if (input && !self.failed_)
        self.capture_({static_cast<const float*>(input), size});
    if (output) {
        const std::span samples(static_cast<float*>(output), size);
        std::ranges::fill(samples, 0.0f);
        self.render_(samples, self.DrySamples());
        self.handedOut_ += count;
    }
    return count;
}

std::size_t SystemSoundStream::DrySamples()
{
    std::uint64_t played = 0;
    if (cubeb_stream_get_position(stream_, &played) != CUBEB_OK)
        return 0;
    // After running dry the device waits until it holds its whole latency again, and its position stands still.
    const auto position = static_cast<std::int64_t>(played);
    const std::int64_t lag = SteadySamples() - position;
    const bool drained = handedOut_ > 0 && position >= handedOut_;
    const bool moving = position > std::exchange(lastPosition_, position);
    std::int64_t dry = 0;
    if (!ranDry_)
        ranDry_ = drained;
    else if (!drained && moving) {
        dry = lag - lag_;
        ranDry_ = false;
    }
    if (!ranDry_)
        lag_ = lag;
    return dry >= ShortestDryRun ? static_cast<std::size_t>(dry) : 0;
}

void SystemSoundStream::OnState(cubeb_stream*, void* user, cubeb_state state)
{
    if (state == CUBEB_STATE_ERROR)
        static_cast<SystemSoundStream*>(user)->failed_ = true;
}

} // namespace velmo::audio

/*
 * Takes samples from a device, cuts them into frames, cleans each of the speaker's echo and hands
 * it to the listeners. All of that runs on the device's thread, while opening, closing and delay
 * updates come from outside. Taps add and remove listeners under a mutex, independently of whether
 * a stream is open.
 */
#include "platform/audio/engine/microphone.h"

namespace velmo::audio {
namespace {

constexpr int QuickDeviceMilliseconds = 5;

} // namespace

Microphone::Microphone(std::string name, Speaker& speaker)
    : name_(std::move(name))
    , speaker_(speaker)
{
}

void Microphone::Open(SoundDevices& devices)
{
    // The old stream must end first, since its thread uses the assembler, cleaner and reference
    // that are replaced next.
    stream_.reset();
    assembler_ = {};
    cleaner_.emplace();
    reference_ = {};
    std::string device = name_;
    if (device.empty()) {
        if (const std::vector<std::string> names = devices.MicrophoneNames(); !names.empty())
            device = names.front();
    }
    stream_ = devices.OpenMicrophone(
        device, [this](SampleView samples) { assembler_.Add(samples, [this](Frame& frame) { OnFrame(frame); }); });
    UpdateEchoDelay();
}

void Microphone::CloseIfFailed()
{
    // Listeners stay registered, so a later Open serves them again.
    if (!Works())
        stream_.reset();
}

void Microphone::UpdateEchoDelay()
{
    if (stream_)
        echoDelayMilliseconds_ = stream_->LatencyMilliseconds() + speaker_.LatencyMilliseconds();
}

void Microphone::OnFrame(Frame& frame)
{
    // The echo is of sound that was handed to the speaker a whole latency ago. Up to half of that is spent here, as
    // room for late callbacks.
    const int delay = echoDelayMilliseconds_;
    // A delay of 40 ms gives a lag of 15 and leaves 25 for the cleaner; one of 8 ms gives 0 and
    // leaves all 8.
    const int lag = std::max(delay / 2 - QuickDeviceMilliseconds, 0);
    cleaner_->Clean(frame, reference_.Next(speaker_, SamplesIn(lag)), delay - lag);

    // Held while listeners run, so a tap's destructor waits for them. A listener must not create
    // or destroy a tap on this microphone, which would lock the mutex twice.
    const std::scoped_lock lock(listenersMutex_);
    for (const Listener& listener : listeners_)
        listener(frame);
}

MicrophoneTap::MicrophoneTap(std::shared_ptr<Microphone> microphone, Microphone::Listener listener)
    : microphone_(std::move(microphone))
{
    const std::scoped_lock lock(microphone_->listenersMutex_);
    // A list's iterators survive other insertions and removals, so this one stays good for the
    // destructor.
    listener_ = microphone_->listeners_.insert(microphone_->listeners_.end(), std::move(listener));
}

MicrophoneTap::~MicrophoneTap()
{
    const std::scoped_lock lock(microphone_->listenersMutex_);
    microphone_->listeners_.erase(listener_);
}

} // namespace velmo::audio

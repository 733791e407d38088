#include "platform/audio/engine/microphone.h"

namespace velmo::audio {

Microphone::Microphone(std::string name, Speaker& speaker)
    : name_(std::move(name))
    , speaker_(speaker)
{
}

void Microphone::Open(SoundDevices& devices)
{
    stream_.reset();
    assembler_ = {};
    cleaner_.emplace();
    playedCursor_ = 0;
    stream_ = devices.OpenMicrophone(
        name_, [this](SampleView samples) { assembler_.Add(samples, [this](Frame& frame) { OnFrame(frame); }); });
    UpdateEchoDelay();
}

void Microphone::CloseIfFailed()
{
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
    for (Frame played; speaker_.NextPlayedFrame(playedCursor_, played);)
        cleaner_->NotePlayed(played);
    cleaner_->Clean(frame, echoDelayMilliseconds_);

    const std::scoped_lock lock(listenersMutex_);
    for (const Listener& listener : listeners_)
        listener(frame);
}

MicrophoneTap::MicrophoneTap(std::shared_ptr<Microphone> microphone, Microphone::Listener listener)
    : microphone_(std::move(microphone))
{
    const std::scoped_lock lock(microphone_->listenersMutex_);
    listener_ = microphone_->listeners_.insert(microphone_->listeners_.end(), std::move(listener));
}

MicrophoneTap::~MicrophoneTap()
{
    const std::scoped_lock lock(microphone_->listenersMutex_);
    microphone_->listeners_.erase(listener_);
}

} // namespace velmo::audio

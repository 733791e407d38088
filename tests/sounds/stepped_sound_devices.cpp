/*
 * Simulates microphones and a speaker in memory, where time passes only through Advance. An opened
 * stream enters itself in streams_. Advance turns the seconds into a sample count, runs the
 * speaker over it and then each plugged microphone, and both hand their block to the callbacks of
 * the streams with that device name. Say fills one queue per microphone, which RunMicrophone
 * drains. A stream has failed once it is missing from streams_.
 */
#include "sounds/stepped_sound_devices.h"

#include <cmath>
#include <cstring>

namespace velmo::audio {
namespace {

const std::string Speaker; // no microphone has an empty name

void Blank(Samples& block, std::size_t count)
{
    // A resize keeps old samples, and the block is shared by all devices, so it is cleared as a
    // whole.
    block.resize(count);
    std::memset(block.data(), 0, count * sizeof(float));
}

} // namespace

struct SteppedSoundDevices::Stream final : SoundStream {
    Stream(SteppedSoundDevices& owner, std::string device, Render callback)
        : owner(owner)
        , device(std::move(device))
        , callback(std::move(callback))
    {
        owner.streams_.push_back(this);
    }

    ~Stream() override { std::erase(owner.streams_, this); }
    bool Failed() override { return std::ranges::count(owner.streams_, this) == 0; }

    SteppedSoundDevices& owner;
    std::string device;
    Render callback;
};

SteppedSoundDevices::SteppedSoundDevices(std::vector<std::string> microphones)
    : microphones_(std::move(microphones))
{
}

void SteppedSoundDevices::Say(SampleView sound, const std::string& microphone)
{
    // A sound for a microphone that is not plugged in waits in its queue, as only plugged ones are
    // drained.
    std::deque<float>& queue = said_[microphone.empty() ? microphones_.at(0) : microphone];
    queue.insert(queue.end(), sound.begin(), sound.end());
}

void SteppedSoundDevices::Plug(const std::string& microphone)
{
    microphones_.push_back(microphone);
}

void SteppedSoundDevices::Unplug(const std::string& microphone)
{
    std::erase(microphones_, microphone);
    Fail(microphone);
}

void SteppedSoundDevices::SetSpeakerPlugged(bool plugged)
{
    speakerPlugged_ = plugged;
    if (!plugged)
        Fail(Speaker);
}

void SteppedSoundDevices::HoldBackSpeaker(double seconds)
{
    heldBack_ += static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

bool SteppedSoundDevices::IsCapturing(const std::string& microphone) const
{
    return std::ranges::count(streams_, microphone, &Stream::device) > 0;
}

std::unique_ptr<SoundStream> SteppedSoundDevices::OpenMicrophone(const std::string& name, Capture capture)
{
    if (std::ranges::count(microphones_, name) == 0)
        return nullptr;
    // The wrapper drops the second argument, so that one Stream type serves both directions.
    return std::make_unique<Stream>(*this, name, [capture](std::span<float> block, std::size_t) { capture(block); });
}

std::unique_ptr<SoundStream> SteppedSoundDevices::OpenSpeaker(Render render)
{
    return speakerPlugged_ ? std::make_unique<Stream>(*this, Speaker, std::move(render)) : nullptr;
}

void SteppedSoundDevices::Advance(double seconds)
{
    // The rounding error is carried over, so many small steps add up: 10.6 owed samples run 11 and
    // leave -0.4 for the next call.
    owedSamples_ += seconds * SampleRate;
    const long count = std::lround(owedSamples_);
    if (count <= 0)
        return;
    owedSamples_ -= static_cast<double>(count);
    RunSpeaker(count);
    for (const std::string& name : microphones_)
        RunMicrophone(name, count);
}

void SteppedSoundDevices::Fail(const std::string& device)
{
    // Only the entries go, since the streams belong to whoever opened them; plugging the device in
    // again does not revive them.
    std::erase_if(streams_, [&](const Stream* stream) { return stream->device == device; });
}

void SteppedSoundDevices::RunSpeaker(std::size_t count)
{
    // With 1000 samples held back and steps of 480, two steps play silence without a callback. The
    // third plays 40 silent samples, then asks for 440 and reports 1000 dry ones.
    const std::size_t dry = std::min(count, heldBack_);
    heldBack_ -= dry;
    if (played_)
        played_->insert(played_->end(), dry, 0.0f);
    dryPlayed_ += dry;
    if (dry == count)
        return;
    Blank(block_, count - dry);
    for (Stream* stream : streams_) {
        if (stream->device == Speaker)
            stream->callback(block_, dryPlayed_);
    }
    dryPlayed_ = 0;
    if (played_)
        played_->insert(played_->end(), block_.begin(), block_.end());
}

void SteppedSoundDevices::RunMicrophone(const std::string& name, std::size_t count)
{
    Blank(block_, count);
    std::deque<float>& queue = said_[name];
    // If fewer samples are queued than needed, the rest of the block stays silent.
    const auto end = queue.begin() + static_cast<std::ptrdiff_t>(std::min(count, queue.size()));
    std::copy(queue.begin(), end, block_.begin());
    queue.erase(queue.begin(), end);
    for (Stream* stream : streams_) {
        if (stream->device == name)
            stream->callback(block_, 0);
    }
}

} // namespace velmo::audio

#include "platform/audio/engine/speaker.h"

#include <cmath>

namespace velmo::audio {
namespace {

constexpr float Ceiling = 0.95f;
constexpr float GainRecoveryPerSample = 1.0f / SamplesIn(1000);

} // namespace

void Speaker::Open(SoundDevices& devices)
{
    if (Works())
        return;
    stream_.reset();
    stream_ = devices.OpenSpeaker([this](std::span<float> output) { Render(output); });
}

void Speaker::Play(std::shared_ptr<Playable> sound)
{
    const std::scoped_lock lock(mutex_);
    playing_.push_back(std::move(sound));
}

void Speaker::Stop(const Playable& sound)
{
    const std::scoped_lock lock(mutex_);
    std::erase_if(playing_, [&](const auto& entry) { return entry.get() == &sound; });
}

bool Speaker::NextPlayedFrame(std::uint64_t& cursor, Frame& frame)
{
    const std::scoped_lock lock(mutex_);
    if (playedCount_ - cursor > played_.size())
        cursor = playedCount_;
    if (cursor == playedCount_)
        return false;
    frame = played_[cursor++ % played_.size()];
    return true;
}

void Speaker::Render(std::span<float> output)
{
    const std::scoped_lock lock(mutex_);
    std::erase_if(playing_, [&](const auto& sound) { return !sound->MixInto(output); });
    if (IsBlank(output))
        gain_ = 1;
    else
        Limit(output);
    assembler_.Add(output, [this](const Frame& frame) { played_[playedCount_++ % played_.size()] = frame; });
}

void Speaker::Limit(std::span<float> output)
{
    // The gain falls at once, since looking ahead would cost delay, and recovers too slowly to be heard.
    for (float& sample : output) {
        gain_ = std::min(gain_ + GainRecoveryPerSample, 1.0f);
        if (std::abs(sample) * gain_ > Ceiling)
            gain_ = Ceiling / std::abs(sample);
        sample *= gain_;
    }
}

} // namespace velmo::audio

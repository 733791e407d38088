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
    stream_ = devices.OpenSpeaker([this](std::span<float> output, std::size_t dry) { Render(output, dry); });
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

std::int64_t Speaker::PlayedCount()
{
    const std::scoped_lock lock(mutex_);
    return playedCount_;
}

Frame Speaker::PlayedFrame(std::int64_t start)
{
    const std::scoped_lock lock(mutex_);
    Frame frame{};
    if (start < 0 || start >= playedCount_ || playedCount_ - start > SampleRate)
        return frame;
    const std::int64_t count = std::min<std::int64_t>(FrameSamples, playedCount_ - start);
    const std::int64_t beforeWrap = std::min(count, SampleRate - start % SampleRate);
    std::copy_n(played_.data() + start % SampleRate, beforeWrap, frame.data());
    std::copy_n(played_.data(), count - beforeWrap, frame.data() + beforeWrap);
    return frame;
}

void Speaker::Render(std::span<float> output, std::size_t dry)
{
    const std::scoped_lock lock(mutex_);
    Drop(dry);
    std::erase_if(playing_, [&](const auto& sound) { return !sound->MixInto(output); });
    if (IsBlank(output))
        gain_ = 1;
    else
        Limit(output);
    Remember(output);
}

void Speaker::Drop(std::size_t samples)
{
    // The device went on where it stopped, so all that follows would come that much later: a word would shift
    // against its own start, and a voice's delay would grow by every stall. Nothing of this is remembered, since
    // the echo is of what the device really played.
    std::array<float, FrameSamples> lost;
    while (samples > 0) {
        const std::size_t count = std::min(samples, lost.size());
        const std::span<float> part = std::span(lost).first(count);
        std::ranges::fill(part, 0.0f);
        std::erase_if(playing_, [&](const auto& sound) { return !sound->MixInto(part); });
        samples -= count;
    }
}

void Speaker::Remember(SampleView output)
{
    while (!output.empty()) {
        const std::int64_t count = std::min(std::ssize(output), SampleRate - playedCount_ % SampleRate);
        std::copy_n(output.data(), count, played_.data() + playedCount_ % SampleRate);
        output = output.subspan(count);
        playedCount_ += count;
    }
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

#pragma once

#include "platform/audio/devices/sound_devices.h"

#include <cstdint>
#include <mutex>

namespace velmo::audio {

/// Something that the speaker plays.
class Playable {
public:
    virtual ~Playable() = default;

    /// Adds its next samples to `output`, on the device's thread. False when it has ended for good.
    virtual bool MixInto(std::span<float> output) = 0;
};

/// Mixes everything that is playing into the default speaker, turning the sum down where it would clip. Its device's
/// clock is the sounds' clock: when the device has run dry, what they would have played meanwhile is dropped, so
/// that a voice keeps its timing.
class Speaker {
public:
    /// Opens the device unless it works already.
    void Open(SoundDevices& devices);
    bool Works() const { return stream_ && !stream_->Failed(); }
    int LatencyMilliseconds() const { return stream_ ? stream_->LatencyMilliseconds() : 0; }

    void Play(std::shared_ptr<Playable> sound);
    void Stop(const Playable& sound);

    /// For echo cancellers, on any thread: how many samples have been played, and those from `start` on. What is
    /// yet to come, or more than a second old, reads as silence.
    std::int64_t PlayedCount();
    Frame PlayedFrame(std::int64_t start);

private:
    void Render(std::span<float> output, std::size_t dry);
    void Drop(std::size_t samples);
    void Remember(SampleView output);
    void Limit(std::span<float> output);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Playable>> playing_;
    float gain_ = 1;
    /// A ring.
    Samples played_ = Samples(SampleRate);
    std::int64_t playedCount_ = 0;
    std::unique_ptr<SoundStream> stream_; // last, so that its thread ends first
};

} // namespace velmo::audio

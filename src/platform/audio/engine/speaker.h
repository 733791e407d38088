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

/// Mixes everything that is playing into the default speaker, turning the sum down where it would clip.
class Speaker {
public:
    /// Opens the device unless it works already.
    void Open(SoundDevices& devices);
    bool Works() const { return stream_ && !stream_->Failed(); }
    int LatencyMilliseconds() const { return stream_ ? stream_->LatencyMilliseconds() : 0; }

    void Play(std::shared_ptr<Playable> sound);
    void Stop(const Playable& sound);

    /// For echo cancellers, on any thread: the frame played after the one that `cursor` stands at, if there is one
    /// yet. A cursor that has fallen far behind, or is new, jumps to the present.
    bool NextPlayedFrame(std::uint64_t& cursor, Frame& frame);

private:
    void Render(std::span<float> output);
    void Limit(std::span<float> output);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Playable>> playing_;
    float gain_ = 1;
    FrameAssembler assembler_;
    std::array<Frame, 64> played_{};
    std::uint64_t playedCount_ = played_.size() + 1;
    std::unique_ptr<SoundStream> stream_; // last, so that its thread ends first
};

} // namespace velmo::audio

#include "platform/audio/voice/jitter_buffer.h"

#include "platform/audio/voice/time_squeeze.h"

namespace velmo::audio {
namespace {

constexpr std::size_t MostPackets = 64;
constexpr int MostConcealedFrames = 12;
/// Less than this is taken out of pauses only.
constexpr int TolerableExcess = SamplesIn(5);
/// More than this is not played at all: after a stall, the present matters more than the past.
constexpr int HopelessExcess = SamplesIn(200);
constexpr int FramesBetweenSqueezes = 4;

} // namespace

void JitterBuffer::Push(VoicePacket packet)
{
    const std::int64_t frame = packet.frame;
    if (packets_.contains(frame) || frame + static_cast<std::int64_t>(MostPackets) < nextFrame_)
        return;
    history_.Add(clock_, clock_ - frame * FrameSamples);
    if (frame < nextFrame_)
        return;
    packets_.emplace(frame, std::move(packet));
    if (packets_.size() > MostPackets)
        packets_.erase(packets_.begin());
}

void JitterBuffer::MixInto(std::span<float> output)
{
    while (!output.empty()) {
        std::size_t count = 0;
        if (decodedTaken_ < decoded_.size()) {
            count = std::min(output.size(), decoded_.size() - decodedTaken_);
            for (float& sample : output.first(count))
                sample += decoded_[decodedTaken_++];
        } else if (playing_) {
            Refill();
        } else {
            count = AwaitSpeech(output.size());
        }
        output = output.subspan(count);
        clock_ += static_cast<std::int64_t>(count);
    }
}

std::int64_t JitterBuffer::ExcessDelay() const
{
    return clock_ - nextFrame_ * FrameSamples - history_.SafeTransit();
}

std::size_t JitterBuffer::AwaitSpeech(std::size_t wanted)
{
    if (packets_.empty())
        return wanted;
    const std::int64_t first = packets_.begin()->first;
    if (const std::int64_t wait = first * FrameSamples + history_.SafeTransit() - clock_; wait > 0)
        return std::min(wanted, static_cast<std::size_t>(wait));
    nextFrame_ = first;
    playing_ = true;
    return 0;
}

void JitterBuffer::Refill()
{
    decoded_.clear();
    decodedTaken_ = 0;
    SkipOverdueFrames();
    if (!HasNextFrame()) {
        ConcealFrame();
        return;
    }
    const std::int64_t excess = ExcessDelay();
    DecodeFrame();
    if (excess > 0 && nextFrame_ >= nextSqueezeFrame_ && (excess > TolerableExcess || IsQuiet(decoded_))) {
        if (playing_ && HasNextFrame())
            DecodeFrame(); // one period of a deep voice needs two frames
        Squeeze(decoded_, static_cast<std::size_t>(excess));
        nextSqueezeFrame_ = nextFrame_ + FramesBetweenSqueezes;
    }
}

void JitterBuffer::SkipOverdueFrames()
{
    while (!packets_.empty()) {
        if (!HasNextFrame())
            nextFrame_ +=
                std::clamp<std::int64_t>(ExcessDelay() / FrameSamples, 0, packets_.begin()->first - nextFrame_);
        if (!HasNextFrame() || packets_.size() == 1 || ExcessDelay() <= HopelessExcess)
            return;
        packets_.erase(nextFrame_++);
    }
}

void JitterBuffer::ConcealFrame()
{
    // With nothing behind it the frame may only be late, so its place is kept and the delay grows. If it proves
    // lost, `SkipOverdueFrames` takes that delay back.
    if (!packets_.empty() && ExcessDelay() >= 0)
        ++nextFrame_;
    const Frame frame = decoder_.Conceal();
    decoded_.assign(frame.begin(), frame.end());
    if (++concealedInARow_ >= MostConcealedFrames) {
        for (std::size_t i = 0; i < decoded_.size(); ++i)
            decoded_[i] *= 1 - static_cast<float>(i) / FrameSamples;
        playing_ = false;
    }
}

void JitterBuffer::DecodeFrame()
{
    const VoicePacket packet = std::move(packets_.extract(nextFrame_++).mapped());
    const Frame frame = decoder_.Decode(packet.coded);
    decoded_.insert(decoded_.end(), frame.begin(), frame.end());
    concealedInARow_ = 0;
    playing_ = !packet.last;
}

} // namespace velmo::audio

#include "platform/audio/voice/jitter_buffer.h"

#include <cmath>
#include <utility>

namespace velmo::audio {
namespace {

constexpr std::size_t MostPackets = 64;
constexpr int MostConcealedFrames = 12;
/// So many packets too late for their frame, among a phrase's latest frames, show that its delay is too short even
/// for this phrase: then one hiccup is better than a word full of holes.
constexpr std::size_t LateDropsToGrow = 5;
constexpr std::int64_t LateDropMemory = 50;
/// Drift is followed once it exceeds this, which no real pair of sound cards reaches within a phrase. Below it the
/// quickest transit moves without any drift: by a step of a busy sound server's callbacks, or as much as the speaker
/// has run dry.
constexpr std::int64_t DriftTolerance = SamplesIn(15);
/// Half a percent faster or slower changes the pitch by less than anyone hears, and follows sound cards that drift
/// apart as far as real ones ever do.
constexpr double MostSpeedChange = 0.005;

} // namespace

void JitterBuffer::Push(VoicePacket packet)
{
    const std::int64_t frame = packet.frame;
    if (packets_.contains(frame) || frame + static_cast<std::int64_t>(MostPackets) < nextFrame_)
        return;
    history_.Add(clock_, clock_ - frame * FrameSamples);
    if (frame < nextFrame_) {
        if (const auto missed = std::ranges::find(missedFrames_, frame); missed != missedFrames_.end()) {
            missedFrames_.erase(missed);
            lateDrops_.push_back(frame);
        }
        return;
    }
    packets_.emplace(frame, std::move(packet));
    if (packets_.size() > MostPackets)
        packets_.erase(packets_.begin());
}

void JitterBuffer::MixInto(std::span<float> output)
{
    while (!output.empty()) {
        if (!playing_ && decodedTaken_ == decoded_.size()) {
            const std::size_t silent = AwaitSpeech(output.size());
            output = output.subspan(silent);
            clock_ += static_cast<std::int64_t>(silent);
            continue;
        }
        for (phase_ += speed_; phase_ >= 1; phase_ -= 1)
            previous_ = std::exchange(current_, NextSample());
        output.front() += std::lerp(previous_, current_, static_cast<float>(phase_));
        output = output.subspan(1);
        ++clock_;
    }
}

std::size_t JitterBuffer::AwaitSpeech(std::size_t wanted)
{
    if (packets_.empty())
        return wanted;
    // After a stall, the packets that were let go together are mostly overdue; the present matters more than the
    // past, so the phrase goes on from the first that is not.
    const std::int64_t safeTransit = history_.SafeTransit();
    auto first = std::ranges::find_if(
        packets_, [&](const auto& entry) { return entry.first * FrameSamples + safeTransit >= clock_; });
    if (first == packets_.end())
        first = std::prev(packets_.end());
    packets_.erase(packets_.begin(), first);
    if (const std::int64_t wait = first->first * FrameSamples + safeTransit - clock_; wait > 0)
        return std::min(wanted, static_cast<std::size_t>(wait));

    nextFrame_ = first->first;
    delay_ = clock_ - nextFrame_ * FrameSamples;
    quickestAtStart_ = history_.QuickestTransit();
    missedFrames_.clear();
    lateDrops_.clear();
    speed_ = 1;
    phase_ = 0;
    previous_ = current_ = 0;
    playing_ = true;
    return 0;
}

float JitterBuffer::NextSample()
{
    if (decodedTaken_ == decoded_.size() && playing_)
        Refill();
    return decodedTaken_ < decoded_.size() ? decoded_[decodedTaken_++] : 0;
}

std::int64_t JitterBuffer::Lateness() const
{
    const std::int64_t drift = history_.QuickestTransit() - quickestAtStart_;
    return clock_ - nextFrame_ * FrameSamples - delay_ - drift;
}

void JitterBuffer::Refill()
{
    decoded_.clear();
    decodedTaken_ = 0;
    FollowClockDrift();
    if (HasNextFrame()) {
        DecodeFrame();
        return;
    }
    const auto old = [&](std::int64_t frame) { return frame + LateDropMemory < nextFrame_; };
    std::erase_if(missedFrames_, old);
    std::erase_if(lateDrops_, old);
    if (lateDrops_.size() >= LateDropsToGrow) {
        // The missing frame is waited for this once, and the phrase goes on a frame later.
        lateDrops_.clear();
        delay_ += FrameSamples;
    } else {
        missedFrames_.push_back(nextFrame_++); // if its packet is merely late, it will be dropped
    }
    ConcealFrame();
}

void JitterBuffer::FollowClockDrift()
{
    if (!history_.Knows())
        quickestAtStart_ = history_.QuickestTransit();
    const std::int64_t lateness = Lateness();
    speed_ = lateness > DriftTolerance ? 1 + MostSpeedChange : lateness < -DriftTolerance ? 1 - MostSpeedChange : 1;
}

void JitterBuffer::ConcealFrame()
{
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
    decoded_.assign(frame.begin(), frame.end());
    concealedInARow_ = 0;
    playing_ = !packet.last;
}

} // namespace velmo::audio

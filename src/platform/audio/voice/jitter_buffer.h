#pragma once

#include "platform/audio/voice/arrival_history.h"
#include "platform/audio/voice/voice_codec.h"
#include "platform/audio/voice/voice_packet.h"

#include <map>

namespace velmo::audio {

/// Turns one speaker's packets back into even sound, as early as the network allows. Its only clock is the number
/// of samples taken from it, so the way the speaker's callbacks fall is measured along with the network's jitter.
///
/// A phrase, from the first packet after a pause to the one that says silence follows, is played with one delay,
/// chosen when it starts, so that a word never shifts against itself: a frame that is not there in its time is
/// concealed in its own place, and its packet is dropped when it comes. So the delay grows at the start of a phrase
/// and is given back in the pause before one. Within a phrase it follows only the drift of the two sound cards'
/// clocks, by playing a fraction of a percent faster or slower, and grows only when so many packets miss their time
/// that the phrase would be full of holes. For one thread at a time.
class JitterBuffer {
public:
    /// Drops a packet that it has had before or whose time has passed.
    void Push(VoicePacket packet);

    /// Adds the next stretch of the voice to `output`.
    void MixInto(std::span<float> output);

private:
    /// Starts a phrase if the time has come; else tells how many of `wanted` samples stay silent.
    std::size_t AwaitSpeech(std::size_t wanted);
    float NextSample();
    void Refill();
    /// How much later than its phrase's delay, moved by the clocks' drift since, the next frame plays, in samples;
    /// below zero when earlier.
    std::int64_t Lateness() const;
    void ConcealFrame();
    void DecodeFrame();
    void FollowClockDrift();
    bool HasNextFrame() const { return !packets_.empty() && packets_.begin()->first == nextFrame_; }

    ArrivalHistory history_;
    VoiceDecoder decoder_;
    std::map<std::int64_t, VoicePacket> packets_;
    std::int64_t clock_ = 0;
    std::int64_t nextFrame_ = 0;
    bool playing_ = false;
    /// The phrase's transit from the sender's frame to our playing it, as the clocks stood when it started.
    std::int64_t delay_ = 0;
    std::int64_t quickestAtStart_ = 0;
    /// The latest frames of this phrase that were concealed in their place, and those whose packets came after.
    std::vector<std::int64_t> missedFrames_;
    std::vector<std::int64_t> lateDrops_;
    int concealedInARow_ = 0;
    Samples decoded_;
    std::size_t decodedTaken_ = 0;
    /// Playing at a speed other than 1 interpolates between the last two samples taken.
    double speed_ = 1;
    double phase_ = 0;
    float previous_ = 0;
    float current_ = 0;
};

} // namespace velmo::audio

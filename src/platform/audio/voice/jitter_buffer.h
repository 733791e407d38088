#pragma once

#include "platform/audio/voice/arrival_history.h"
#include "platform/audio/voice/voice_codec.h"
#include "platform/audio/voice/voice_packet.h"

#include <map>

namespace velmo::audio {

/// Turns one speaker's packets back into even sound, as early as the network allows. Its only clock is the number
/// of samples taken from it, so the way the speaker's callbacks fall is measured along with the network's jitter.
/// For one thread at a time.
class JitterBuffer {
public:
    /// Drops a packet that it has had before or whose time has passed.
    void Push(VoicePacket packet);

    /// Adds the next stretch of the voice to `output`.
    void MixInto(std::span<float> output);

private:
    /// How far playing `nextFrame_` now would be behind the earliest safe time, in samples.
    std::int64_t ExcessDelay() const;
    /// Starts playing if the time has come; else tells how many of `wanted` samples stay silent.
    std::size_t AwaitSpeech(std::size_t wanted);
    void Refill();
    void SkipOverdueFrames();
    void ConcealFrame();
    void DecodeFrame();
    bool HasNextFrame() const { return !packets_.empty() && packets_.begin()->first == nextFrame_; }

    ArrivalHistory history_;
    VoiceDecoder decoder_;
    std::map<std::int64_t, VoicePacket> packets_;
    std::int64_t clock_ = 0;
    std::int64_t nextFrame_ = 0;
    std::int64_t nextSqueezeFrame_ = 0;
    bool playing_ = false;
    int concealedInARow_ = 0;
    Samples decoded_;
    std::size_t decodedTaken_ = 0;
};

} // namespace velmo::audio

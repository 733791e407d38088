#pragma once

#include "platform/base/bytes.h"

#include <optional>

namespace velmo::audio {

/// One frame of one speaker. On the wire: `frame` in 4 bytes, lowest first; `last` as 0 or 1; `level` in one byte,
/// as half decibels below full scale; the coded frame. Who speaks is not in it: the host stamps that.
struct VoicePacket {
    /// Counts the sender's frames, also the silent ones that are not sent.
    std::uint32_t frame = 0;
    /// Silence follows.
    bool last = false;
    /// Lets a listener show who speaks without decoding, and so without a speaker.
    float level = 0;
    Bytes coded;
};

Bytes WriteVoicePacket(const VoicePacket& packet);

/// None for malformed bytes.
std::optional<VoicePacket> ParseVoicePacket(ByteView bytes);

} // namespace velmo::audio

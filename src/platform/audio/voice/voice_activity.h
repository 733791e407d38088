#pragma once

#include "platform/audio/voice/voice_packet.h"

namespace velmo::audio {

/// What a speaker's newest packet said, for the indicators.
struct VoiceActivity {
    /// Changes with every packet, so a reader can tell when they have stopped coming.
    std::int64_t frame = -1;
    bool speaking = false;
    float level = 0;

    void Note(const VoicePacket& packet)
    {
        if (packet.frame > frame)
            *this = {packet.frame, !packet.last, packet.level};
    }
};

} // namespace velmo::audio

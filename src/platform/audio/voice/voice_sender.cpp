/*
 * Numbers every frame, but codes only those the gate passes and the one just after them.
 */
#include "platform/audio/voice/voice_sender.h"

#include <utility>

namespace velmo::audio {

std::optional<VoicePacket> VoiceSender::Process(const Frame& frame, bool muted)
{
    const std::uint32_t number = frames_++;
    const float level = Level(frame);
    const bool speech = gate_.Pass(level);
    // The former state lets one closing frame through after speech; muting clears it, so unmuting
    // into silence sends nothing.
    const bool wasSending = std::exchange(sending_, speech && !muted);
    if (muted || (!speech && !wasSending))
        return std::nullopt;
    return VoicePacket{.frame = number, .last = !speech, .level = level, .coded = encoder_.Encode(frame)};
}

} // namespace velmo::audio

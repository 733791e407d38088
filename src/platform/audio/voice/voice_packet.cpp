/*
 * Writes a packet as a six-byte header followed by the coded frame, and reads the same layout back
 * after checking it.
 */
#include "platform/audio/voice/voice_packet.h"

#include "platform/audio/voice/voice_codec.h"

#include <cmath>

namespace velmo::audio {
namespace {

constexpr std::size_t LastAt = 4;
constexpr std::size_t LevelAt = 5;
constexpr std::size_t HeaderSize = 6;
constexpr float StepsPerDecade = -40;

} // namespace

Bytes WriteVoicePacket(const VoicePacket& packet)
{
    Bytes bytes(HeaderSize + packet.coded.size());
    for (std::size_t i = 0; i < sizeof packet.frame; ++i)
        bytes[i] = static_cast<std::uint8_t>(packet.frame >> 8 * i);
    bytes[LastAt] = packet.last;
    // A level of 0.1 is stored as 40 and read back as 10^(40 / -40) = 0.1. A level of zero has a
    // logarithm of minus infinity, which the clamp turns into 255, the quietest step.
    bytes[LevelAt] = static_cast<std::uint8_t>(std::clamp(StepsPerDecade * std::log10(packet.level), 0.0f, 255.0f));
    std::ranges::copy(packet.coded, bytes.begin() + HeaderSize);
    return bytes;
}

std::optional<VoicePacket> ParseVoicePacket(ByteView bytes)
{
    // The length test must come first, since the others read the header and what follows it.
    if (bytes.size() < HeaderSize || bytes[LastAt] > 1 || !IsCodedFrame(bytes.subspan(HeaderSize)))
        return std::nullopt;
    VoicePacket packet{.last = bytes[LastAt] == 1,
                       .level = std::pow(10.0f, bytes[LevelAt] / StepsPerDecade),
                       .coded = Bytes(bytes.begin() + HeaderSize, bytes.end())};
    for (std::size_t i = 0; i < sizeof packet.frame; ++i)
        packet.frame |= std::uint32_t{bytes[i]} << 8 * i;
    return packet;
}

} // namespace velmo::audio

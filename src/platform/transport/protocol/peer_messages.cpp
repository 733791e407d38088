/*
 * Turns a peer message into bytes and back: one byte for the kind, then the field that this kind
 * carries, then the payload, which has no length of its own and runs to the end.
 */
#include "platform/transport/protocol/peer_messages.h"

namespace velmo::transport {

Bytes Encode(const PeerMessage& message)
{
    if (message.payload.size() > MaxMessageSize)
        throw std::length_error("a message is too long to send");
    WireWriter writer;
    writer.U8(static_cast<std::uint8_t>(message.kind));
    if (message.kind == PeerMessage::Kind::Voice)
        writer.U32(message.speaker);
    if (message.kind == PeerMessage::Kind::Probe)
        writer.U8(message.hearsYou);
    return writer.Raw(message.payload).Take();
}

PeerMessage ParsePeerMessage(ByteView bytes)
{
    WireReader reader(bytes);
    PeerMessage message{.kind = static_cast<PeerMessage::Kind>(reader.U8())};
    switch (message.kind) {
    case PeerMessage::Kind::Reliable: message.payload = reader.Rest(); return message;
    case PeerMessage::Kind::Voice:
        message.speaker = reader.U32();
        message.payload = reader.Rest();
        if (message.payload.size() > MaxVoiceSize)
            throw ProtocolError("a voice packet is too long");
        return message;
    case PeerMessage::Kind::Probe:
        message.hearsYou = reader.U8() != 0;
        // A probe is its kind and one flag, two bytes in all, so one that was encoded with a
        // payload is refused here.
        reader.End();
        return message;
    }
    // Reached by a kind byte other than 1, 2 or 3, because the cast above accepts whatever
    // arrives.
    throw ProtocolError("unknown message");
}

} // namespace velmo::transport

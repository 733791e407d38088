/*
 * Writes and reads the two frames that open a link, the caller's greeting and the answer to it.
 * Each parser must take the fields in the order in which its encoder puts them. The caller of
 * ParseHello has to check the version before relying on anything else in the result.
 */
#include "platform/transport/protocol/greeting.h"

namespace velmo::transport {

Bytes Encode(const Hello& hello)
{
    return WireWriter()
        .U16(hello.version)
        .U8(static_cast<std::uint8_t>(hello.service))
        .Text(hello.accessKey)
        .Text(AsText(hello.entranceProof))
        .Take();
}

Bytes Encode(const Reply& reply)
{
    WireWriter writer;
    writer.U8(static_cast<std::uint8_t>(reply.verdict));
    // A refusal is the verdict byte alone, and ParseReply expects nothing behind it.
    if (reply.verdict == Verdict::Welcome)
        writer.U32(reply.peer).Text(reply.address.host).U16(reply.address.port);
    return writer.Take();
}

Hello ParseHello(ByteView frame)
{
    WireReader reader(frame);
    Hello hello{.version = reader.U16()};
    // Another version may lay the rest out differently, and is still owed its refusal.
    if (hello.version != ProtocolVersion)
        return hello;
    hello.service = static_cast<Service>(reader.U8());
    hello.accessKey = reader.Text();
    // Laid out like a text, a 16-bit length and then the bytes, which is why Encode can write it
    // with Text.
    const ByteView proof = reader.Raw(reader.U16());
    hello.entranceProof.assign(proof.begin(), proof.end());
    reader.End();
    return hello;
}

Reply ParseReply(ByteView frame)
{
    WireReader reader(frame);
    Reply reply{.verdict = static_cast<Verdict>(reader.U8())};
    if (reply.verdict == Verdict::Welcome) {
        reply.peer = reader.U32();
        // Braces evaluate from left to right, so the host is read before the port.
        reply.address = {reader.Text(), reader.U16()};
    }
    reader.End();
    return reply;
}

std::string Describe(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Welcome: return "welcome";
    case Verdict::WrongVersion: return "refused: it speaks another version of the protocol";
    case Verdict::WrongService: return "refused: another kind of server listens there";
    case Verdict::WrongAccessKey: return "refused: wrong access key";
    case Verdict::Full: return "refused: no place is free";
    case Verdict::WrongEntrance: return "refused: it does not know the room";
    }
    // Reached when the verdict byte matches no enumerator, as ParseReply casts whatever number it
    // reads.
    return "refused";
}

} // namespace velmo::transport

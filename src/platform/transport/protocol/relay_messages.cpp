/*
 * Encodes and parses what passes between a relay and a host, and tells from a connection's first
 * bytes who has opened it. A first byte of 22 leads to waiting for a whole TLS record, a 'V' to
 * reading a ticket. ParseOpening keeps nothing between calls, so after Incomplete it must be given
 * all the bytes again from the start.
 */
#include "platform/transport/protocol/relay_messages.h"

#include <algorithm>

namespace velmo::transport {

namespace {

constexpr std::uint8_t TlsHandshakeRecord = 22;
constexpr std::size_t TlsRecordHeaderSize = 5;
/// RFC 8446, 5.1.
constexpr std::size_t MaxTlsPlaintextSize = 16 * 1024;
constexpr std::uint8_t PickUpMark = 'V';

Ticket ReadTicket(WireReader& reader)
{
    Ticket ticket{};
    std::ranges::copy(reader.Raw(ticket.size()), ticket.begin());
    return ticket;
}

} // namespace

Bytes Encode(const Knock& knock)
{
    return WireWriter().U32(knock.visitor).Raw(knock.ticket).Take();
}

Bytes Encode(const Parcel& parcel)
{
    return WireWriter().U32(parcel.visitor).U16(parcel.port).Raw(parcel.payload).Take();
}

Bytes EncodePickUp(const Ticket& ticket)
{
    return WireWriter().U8(PickUpMark).Raw(ticket).Take();
}

Knock ParseKnock(ByteView frame)
{
    WireReader reader(frame);
    // Braces evaluate from left to right, so the visitor is read before the ticket, in the order
    // in which Encode wrote them.
    const Knock knock{reader.U32(), ReadTicket(reader)};
    reader.End();
    return knock;
}

Parcel ParseParcel(ByteView bytes)
{
    WireReader reader(bytes);
    return {reader.U32(), reader.U16(), reader.Rest()};
}

Opening ParseOpening(ByteView firstBytes)
{
    WireReader reader(firstBytes);
    // Throws on empty input, so at least one byte must be there before the first call.
    const std::uint8_t mark = reader.U8();
    if (mark == TlsHandshakeRecord) {
        // A visitor counts as one once its whole first record is there: a byte alone costs nothing to send.
        if (firstBytes.size() < TlsRecordHeaderSize)
            return {Opening::Kind::Incomplete};
        reader.Raw(2);
        const std::size_t recordSize = reader.U16();
        if (recordSize == 0 || recordSize > MaxTlsPlaintextSize)
            throw ProtocolError("not the start of TLS");
        // A record of 512 bytes, for example, is Incomplete until 517 bytes have arrived.
        if (firstBytes.size() < TlsRecordHeaderSize + recordSize)
            return {Opening::Kind::Incomplete};
        return {Opening::Kind::Visitor};
    }
    if (mark != PickUpMark)
        throw ProtocolError("neither a visitor nor the host");
    if (firstBytes.size() < PickUpSize)
        return {Opening::Kind::Incomplete};
    const Opening opening{Opening::Kind::PickUp, ReadTicket(reader)};
    // A pick-up is exactly 17 bytes, and anything sent along behind it makes this throw.
    reader.End();
    return opening;
}

} // namespace velmo::transport

#include "platform/transport/protocol/relay_messages.h"

#include <algorithm>

namespace velmo::transport {

namespace {

constexpr std::uint8_t TlsHandshakeRecord = 22;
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
    const std::uint8_t mark = reader.U8();
    if (mark == TlsHandshakeRecord)
        return {Opening::Kind::Visitor};
    if (mark != PickUpMark)
        throw ProtocolError("neither a visitor nor the host");
    if (firstBytes.size() < PickUpSize)
        return {Opening::Kind::Incomplete};
    const Opening opening{Opening::Kind::PickUp, ReadTicket(reader)};
    reader.End();
    return opening;
}

} // namespace velmo::transport

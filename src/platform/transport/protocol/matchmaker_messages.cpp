/*
 * Translates matchmaker requests, answers and the match data inside them to bytes and back. Fields
 * carry no names, so reader and writer must keep the same order. ReadData checks what it has
 * decoded with Fits, which works out the encoded size without encoding. Matches are encoded one by
 * one and joined by EncodeAnswer.
 */
#include "platform/transport/protocol/matchmaker_messages.h"

#include <algorithm>

namespace velmo::transport {

namespace {

// The byte in front of each value; changing these numbers changes the protocol.
enum ValueType : std::uint8_t { TextValue, IntegerValue };

void WriteData(WireWriter& writer, const MatchData& data)
{
    // The count has one byte, and 256 entries would be written as 0, so the key limit in Fits must
    // not exceed 255.
    writer.U8(static_cast<std::uint8_t>(data.size()));
    for (const auto& [key, value] : data) {
        writer.Text(key);
        if (const auto* text = std::get_if<std::string>(&value))
            writer.U8(TextValue).Text(*text);
        else
            writer.U8(IntegerValue).U64(std::get<std::int64_t>(value));
    }
}

MatchValue ReadValue(WireReader& reader)
{
    switch (reader.U8()) {
    case TextValue: return reader.Text();
    // Negative numbers survive the trip through the unsigned type: -1 is sent as the largest
    // 64-bit value and cast back to -1.
    case IntegerValue: return static_cast<std::int64_t>(reader.U64());
    default: throw ProtocolError("unknown type of value");
    }
}

MatchTicket ReadTicket(WireReader& reader)
{
    MatchTicket ticket{};
    std::ranges::copy(reader.Raw(ticket.size()), ticket.begin());
    return ticket;
}

MatchData ReadData(WireReader& reader)
{
    MatchData data;
    for (std::size_t left = reader.U8(); left > 0; --left) {
        std::string key = reader.Text();
        // Keys that arrive in order are added cheaply at the end. If a key is repeated the last
        // value wins, so there may be fewer entries than the count said.
        data.insert_or_assign(data.end(), std::move(key), ReadValue(reader));
    }
    if (!Fits(data))
        throw ProtocolError("too much match data");
    return data;
}

} // namespace

bool Fits(const MatchData& data)
{
    constexpr std::size_t LengthSize = sizeof(std::uint16_t);
    // Starts with the byte for the count. A key of 4 letters with a text of 4 adds 2 + 4 + 1 + 2 +
    // 4 = 13, which makes 14; with an integer it adds 2 + 4 + 1 + 8 = 15. This must follow any
    // change to WriteData.
    std::size_t size = 1;
    for (const auto& [key, value] : data) {
        const auto* text = std::get_if<std::string>(&value);
        size += LengthSize + key.size() + sizeof(ValueType) + (text ? LengthSize + text->size() : sizeof(std::int64_t));
    }
    return data.size() <= MaxMatchKeys && size <= MaxMatchDataSize;
}

Bytes Encode(const MatchRequest& request)
{
    WireWriter writer;
    writer.U8(static_cast<std::uint8_t>(request.kind)).U64(request.match);
    writer.U32(request.capacity).U32(request.page).U32(request.pageSize).Raw(request.ticket);
    WriteData(writer, request.data);
    return writer.Take();
}

Bytes Encode(const Match& match)
{
    WireWriter writer;
    WriteData(writer.U64(match.id), match.data);
    return writer.Take();
}

Bytes EncodeAnswer(bool success, std::int64_t clientId, const std::vector<ByteView>& matches, const MatchTicket& ticket)
{
    WireWriter writer;
    writer.U8(success).U64(clientId).Raw(ticket).U32(static_cast<std::uint32_t>(matches.size()));
    // Each item is a match as Encode gives it. No length is needed between them, since the count
    // in its data tells where a match ends.
    for (const ByteView match : matches)
        writer.Raw(match);
    return writer.Take();
}

MatchRequest ParseMatchRequest(ByteView frame)
{
    using Kind = MatchRequest::Kind;
    WireReader reader(frame);
    // The initializers run in the order written, so this order is the order on the wire.
    MatchRequest request{.kind = static_cast<Kind>(reader.U8()),
                         .match = static_cast<MatchId>(reader.U64()),
                         .capacity = reader.U32(),
                         .page = reader.U32(),
                         .pageSize = reader.U32(),
                         .ticket = ReadTicket(reader),
                         .data = ReadData(reader)};
    reader.End();
    // The test relies on the kinds being numbered without gaps from Create to Destroy.
    if (request.kind < Kind::Create || request.kind > Kind::Destroy)
        throw ProtocolError("unknown request");
    return request;
}

MatchAnswer ParseMatchAnswer(ByteView frame)
{
    WireReader reader(frame);
    MatchAnswer answer{
        .success = reader.U8() != 0, .clientId = static_cast<std::int64_t>(reader.U64()), .ticket = ReadTicket(reader)};
    const std::size_t count = reader.U32();
    // Checked before the loop, so that a huge count is refused before any match is read.
    if (count > MaxMatches)
        throw ProtocolError("too many matches");
    while (answer.matches.size() < count) {
        const auto id = static_cast<MatchId>(reader.U64());
        answer.matches.push_back({id, ReadData(reader)});
    }
    reader.End();
    return answer;
}

} // namespace velmo::transport

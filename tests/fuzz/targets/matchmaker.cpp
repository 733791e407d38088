// Requests of several callers to one matchmaker, and answers as an application reads them. Each message follows one
// byte, which says who sends it.

#include "fuzz/support/target.h"
#include "platform/transport/protocol/wire.h"
#include "server/matchmaker/match_table.h"

namespace velmo::fuzz {

using namespace transport;

namespace {

constexpr std::uint8_t Matchmaker = 0;
constexpr MatchId FirstId = 1;
constexpr std::size_t Capacity = 3;

Bytes From(std::uint8_t sender, ByteView message)
{
    return WireWriter().U8(sender).Raw(message).Take();
}

void Receive(server::MatchTable& table, std::uint8_t sender, ByteView message)
{
    if (sender == Matchmaker) {
        ParseMatchAnswer(message);
    } else if (message.empty()) {
        table.Remove(sender);
    } else {
        const Bytes answer = table.Answer(sender, ParseMatchRequest(message));
        Require(Accepts<ProtocolError>([&] { ParseMatchAnswer(answer); }), "no request spoils an answer");
    }
}

} // namespace

bool Run(ByteView input)
{
    server::MatchTable table(FirstId, Capacity);
    bool accepted = true;
    for (const ByteView piece : Split(input)) {
        accepted &= Accepts<ProtocolError>([&] {
            WireReader reader(piece);
            const std::uint8_t sender = reader.U8();
            Receive(table, sender, reader.Rest());
        });
    }

    for (int caller = 0; caller <= UINT8_MAX; ++caller)
        table.Remove(caller);
    const Bytes left = table.Answer(1, {.kind = MatchRequest::Kind::List, .pageSize = Capacity});
    Require(ParseMatchAnswer(left).matches.empty(), "no match outlives its callers");
    return accepted;
}

std::vector<Bytes> Seeds()
{
    using enum MatchRequest::Kind;
    const MatchData data{{"RoomId", "12345678"}, {"PlayerCount", 1}};
    const auto request = [](std::uint8_t sender, const MatchRequest& fields) { return From(sender, Encode(fields)); };
    return {
        fuzz::Join({request(1, {.kind = Create, .capacity = 2, .data = data}),
                    request(2, {.kind = List, .pageSize = 10, .data = data}),
                    request(2, {.kind = Join, .match = FirstId}),
                    request(1, {.kind = SetData, .match = FirstId, .data = {{"PlayerCount", 2}}}),
                    request(2, {.kind = Leave, .match = FirstId}), request(1, {.kind = Destroy, .match = FirstId}),
                    From(1, {})}),
        From(Matchmaker, EncodeAnswer(true, 2, {Encode(Match{FirstId, data})})),
    };
}

} // namespace velmo::fuzz

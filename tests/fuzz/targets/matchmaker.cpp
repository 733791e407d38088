// Requests of several callers to one matchmaker, and answers as an application reads them. Each message follows one
// byte, which says who sends it.

#include "fuzz/support/target.h"
#include "platform/transport/link/link.h"
#include "platform/transport/protocol/wire.h"
#include "server/matchmaker/match_table.h"

namespace velmo::fuzz {

using namespace transport;

namespace {

// Sender 0 is the matchmaker, which leaves 1 to 255 for callers.
constexpr std::uint8_t Matchmaker = 0;
// The table is built with this number, so the seeds can name their match in advance.
constexpr MatchId FirstId = 1;
constexpr std::size_t Capacity = 3;
constexpr auto Room = "12345678";
/// Time goes on between messages, so that kept room ids run out.
constexpr Duration MessageTime = std::chrono::seconds(2);

Bytes From(std::uint8_t sender, ByteView message)
{
    return WireWriter().U8(sender).Raw(message).Take();
}

// Sorts a message by sender and length. Sender 0 brings an answer to parse, an empty message ends
// its caller's connection, and anything else is a request to the table. A refusal leaves as a
// `ProtocolError`, which `Run` counts.
void Receive(server::MatchTable& table, std::uint8_t sender, ByteView message, Time now)
{
    if (sender == Matchmaker) {
        ParseMatchAnswer(message);
    } else if (message.empty()) {
        table.Disconnect(sender, now + SilenceLimit);
    } else {
        const Bytes answer = table.Answer({sender, {sender}}, ParseMatchRequest(message), now);
        // The answer needs an `Accepts` of its own. Without it, a malformed answer would throw
        // into the one in `Run` and pass for a refused request.
        Require(Accepts<ProtocolError>([&] { ParseMatchAnswer(answer); }), "no request spoils an answer");
    }
}

} // namespace

bool Run(ByteView input)
{
    server::MatchTable table(FirstId, Capacity, Capacity, Capacity);
    bool accepted = true;
    // Time starts at zero for each input and moves only with its messages, so a run can be
    // repeated exactly. The third message comes at 6 seconds.
    Time now{};
    for (const ByteView piece : Split(input)) {
        now += MessageTime;
        // A refused message costs the input its acceptance, but the later ones still reach the
        // same table.
        accepted &= Accepts<ProtocolError>([&] {
            WireReader reader(piece);
            const std::uint8_t sender = reader.U8();
            Receive(table, sender, reader.Rest(), now);
        });
    }

    // The counter is an `int` because a byte would wrap from 255 to 0 and the loop would never
    // end.
    for (int caller = 0; caller <= UINT8_MAX; ++caller)
        table.Disconnect(caller, now);
    // This request stands outside `Accepts`, so a refusal here ends the process too.
    const Bytes left =
        table.Answer({1}, {.kind = MatchRequest::Kind::List, .pageSize = Capacity, .data = {{"RoomId", Room}}}, now);
    Require(ParseMatchAnswer(left).matches.empty(), "no match outlives its callers");
    return accepted;
}

std::vector<Bytes> Seeds()
{
    using enum MatchRequest::Kind;
    const MatchData data{{"RoomId", Room}, {"PlayerCount", 1}};
    const auto request = [](std::uint8_t sender, const MatchRequest& fields) { return From(sender, Encode(fields)); };
    // Caller 1 creates the match, caller 2 lists, joins and leaves it, then caller 1 destroys it
    // and disconnects with an empty message. The second seed is an answer and so comes from sender
    // 0.
    return {
        fuzz::Join({request(1, {.kind = Create, .capacity = 2, .data = data}),
                    request(2, {.kind = List, .pageSize = 10, .data = data}),
                    request(2, {.kind = Join, .match = FirstId}),
                    request(1, {.kind = SetData, .match = FirstId, .data = {{"PlayerCount", 2}}}),
                    request(2, {.kind = Leave, .match = FirstId}), request(1, {.kind = Destroy, .match = FirstId}),
                    From(1, {})}),
        From(Matchmaker, EncodeAnswer(true, 2, {Encode(Match{FirstId, data})}, {7})),
    };
}

} // namespace velmo::fuzz

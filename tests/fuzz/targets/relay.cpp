// What a relay and a host read from each other, and the first bytes that a stranger sends to a room's port.

#include "fuzz/support/target.h"
#include "platform/transport/protocol/greeting.h"
#include "platform/transport/protocol/relay_messages.h"
#include "platform/transport/protocol/wire.h"
#include "platform/transport/security/datagram_seal.h"

#include <algorithm>

namespace velmo::fuzz {

using namespace transport;

namespace {

// Parses and encodes again. Bytes that `parse` refuses give false, while accepted bytes that come
// out differently abort.
template <class Parse>
bool ReadsBack(ByteView bytes, Parse parse)
{
    return Accepts<ProtocolError>(
        [&] { Require(std::ranges::equal(Encode(parse(bytes)), bytes), "a message is written as it was read"); });
}

bool Opens(ByteView bytes)
{
    return Accepts<ProtocolError>([&] {
        const Opening opening = ParseOpening(bytes);
        // Once `PickUpSize` bytes are there, the kind of an opening must be settled; waiting for
        // more is allowed only below that.
        Require(opening.kind != Opening::Kind::Incomplete || bytes.size() < PickUpSize, "an opening is short");
        Require(opening.kind != Opening::Kind::PickUp || std::ranges::equal(EncodePickUp(opening.ticket), bytes),
                "a pick-up is its ticket and no more");
    });
}

} // namespace

bool Run(ByteView input)
{
    // Any bytes at all must be bearable here. The call stands outside `Accepts`, so even a
    // `ProtocolError` ends the process.
    ChannelOf(input);
    // The array makes all four readers see the input, where a chain of `||` would stop at the
    // first success.
    const std::array readings{ReadsBack(input, ParseReply), ReadsBack(input, ParseKnock), ReadsBack(input, ParseParcel),
                              Opens(input)};
    return std::ranges::count(readings, true) > 0;
}

std::vector<Bytes> Seeds()
{
    // There is one seed for each of the four readers.
    const Ticket ticket{1, 2, 3};
    return {Encode(Reply{.address = {"relay.example", 7420}}), Encode(Knock{7, ticket}),
            Encode(Parcel{7, 50'000, Bytes(40, 'x')}), EncodePickUp(ticket)};
}

} // namespace velmo::fuzz

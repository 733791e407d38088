// The stream of frames inside TLS between a client and a host: a hello or a reply, then messages. A sealed datagram
// holds one such message.

#include "fuzz/support/target.h"
#include "platform/transport/protocol/frames.h"
#include "platform/transport/protocol/greeting.h"
#include "platform/transport/protocol/peer_messages.h"
#include "platform/transport/protocol/wire.h"

#include <algorithm>

namespace velmo::fuzz {

using namespace transport;

namespace {

void ReadHello(ByteView frame)
{
    const Hello hello = ParseHello(frame);
    // Only a hello of the current version has to match its encoding byte for byte. One that names
    // another version merely has to be parsed or refused.
    Require(hello.version != ProtocolVersion || std::ranges::equal(Encode(hello), frame),
            "a hello is written as it was read");
}

void ReadMessage(ByteView frame)
{
    const PeerMessage message = ParsePeerMessage(frame);
    Require(message.kind != PeerMessage::Kind::Voice || message.payload.size() <= MaxVoiceSize, "voice is bounded");
    // A probe is exempt from the comparison, while reliable and voice messages must come out with
    // the same bytes.
    Require(message.kind == PeerMessage::Kind::Probe || std::ranges::equal(Encode(message), frame),
            "a message is passed on as it was read");
}

// Takes one greeting and then messages until no whole frame is left. `TakeFrame` shortens
// `stream`, so bytes that remain belong to an unfinished frame and make the result false. A stream
// with no bytes at all is accepted.
template <class ReadGreeting>
bool ReadStream(ByteView stream, ReadGreeting readGreeting)
{
    const auto read = [&] {
        if (const auto greeting = TakeFrame(stream, MaxGreetingSize))
            readGreeting(*greeting);
        while (const auto frame = TakeFrame(stream, MaxPeerFrameSize)) {
            // An empty frame holds no message, and parsing it would count against the stream.
            if (!frame->empty())
                ReadMessage(*frame);
        }
    };
    // The reading must stand on the left, as `stream` is only worth asking about afterwards.
    return Accepts<ProtocolError>(read) && stream.empty();
}

Bytes StreamAfter(ByteView greeting)
{
    using enum PeerMessage::Kind;
    // The largest payload that `ReadMessage` lets pass, so an edit that adds a byte tests the
    // limit.
    const Bytes payload(MaxVoiceSize, 'x');
    Bytes stream;
    AppendFrame(stream, greeting);
    AppendFrame(stream, Encode(PeerMessage{.kind = Reliable, .payload = AsBytes("message")}));
    AppendFrame(stream, {});
    AppendFrame(stream, Encode(PeerMessage{.kind = Probe, .hearsYou = true}));
    AppendFrame(stream, Encode(PeerMessage{.kind = Voice, .speaker = 3, .payload = payload}));
    return stream;
}

} // namespace

bool Run(ByteView input)
{
    // Both readings are made before the `||`, which would otherwise skip the client's side
    // whenever the host's accepts. Each gets its own copy of the view and starts at the first
    // byte.
    const bool suitsHost = ReadStream(input, ReadHello);
    const bool suitsClient = ReadStream(input, ParseReply);
    return suitsHost || suitsClient;
}

std::vector<Bytes> Seeds()
{
    return {StreamAfter(Encode(Hello{.service = Service::Host, .accessKey = "key"})),
            StreamAfter(Encode(Reply{.peer = 2}))};
}

} // namespace velmo::fuzz

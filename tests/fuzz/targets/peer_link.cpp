// The frames inside the TLS stream between a client and a host, in pieces as they arrive. A stream that begins with a
// hello goes to a real host, and one that begins with a reply to a real client.

#include "fuzz/support/target.h"
#include "memory_network/memory_network.h"
#include "platform/transport/client_endpoint.h"
#include "platform/transport/host_endpoint.h"
#include "platform/transport/link/link.h"
#include "platform/transport/link/reception.h"
#include "platform/transport/protocol/frames.h"
#include "platform/transport/protocol/peer_messages.h"
#include "platform/transport/protocol/wire.h"

namespace velmo::fuzz {

using namespace transport;

namespace {

constexpr const char* AccessKey = "key";
constexpr Duration RoundTrip = std::chrono::milliseconds(10);

struct Deaf final : Link::Observer {
    void OnFrame(ByteView) override { }
    void OnClosed(const std::string&) override { }
};

struct Stage {
    test::MemoryInternet internet;
    test::MemoryNetwork honest{internet};
    test::MemoryNetwork rogue{internet};
    Deaf deaf;

    /// Tells whether the link is still open at the end.
    bool Play(Link& link, ByteView input, const std::function<void()>& poll)
    {
        for (const ByteView piece : Split(input)) {
            link.SendFrames(piece);
            internet.Advance(RoundTrip);
            poll();
        }
        return link.IsOpen();
    }
};

bool CallHost(ByteView input)
{
    Stage stage;
    HostEndpoint host(stage.honest, {.accessKey = AccessKey});
    stage.internet.Advance(RoundTrip);
    const Address address{stage.honest.Host(), host.Poll().at(0).address.port};
    Link link(stage.rogue, {address, host.Fingerprint()}, stage.deaf);

    int guests = 0;
    const auto poll = [&] {
        for (const HostEvent& event : host.Poll()) {
            guests += (event.kind == HostEvent::Kind::Connected) - (event.kind == HostEvent::Kind::Disconnected);
            Require(guests == 1 || event.kind == HostEvent::Kind::Disconnected, "only a guest is heard");
            host.Admit(event.peer);
        }
    };
    const bool accepted = stage.Play(link, input, poll) && guests == 1;
    link.Close("done");
    stage.internet.Advance(RoundTrip);
    poll();
    Require(guests == 0, "a guest leaves exactly once");
    return accepted;
}

bool AnswerClient(ByteView input)
{
    static const Identity identity = Identity::Make();
    Stage stage;
    std::unique_ptr<Link> link;
    Reception reception(stage.rogue, {Service::Host, identity, AccessKey, 1}, [&](std::unique_ptr<Link>& caller) {
        link = std::move(caller);
        link->Establish(stage.deaf, MaxPeerFrameSize);
    });
    const auto listener = stage.rogue.Listen({}, [&](auto stream) { reception.Accept(std::move(stream)); });
    ClientEndpoint client(stage.honest, {{stage.rogue.Host(), listener->Port()}, identity.Fingerprint(), AccessKey},
                          std::make_shared<VoicePath>());
    while (!link)
        stage.internet.Advance(RoundTrip);

    int endings = 0;
    const auto poll = [&] {
        for (const ClientEvent& event : client.Poll()) {
            Require(endings == 0, "nothing follows the end");
            endings += event.kind == ClientEvent::Kind::Disconnected || event.kind == ClientEvent::Kind::Failed;
        }
    };
    const bool accepted = stage.Play(*link, input, poll);
    link->Close("done");
    stage.internet.Advance(RoundTrip);
    poll();
    Require(endings == 1, "the client hears of the end");
    return accepted;
}

Bytes Frame(ByteView body)
{
    Bytes frame;
    AppendFrame(frame, body);
    return frame;
}

} // namespace

bool Run(ByteView input)
{
    // What a sealed datagram holds is read by the same function.
    Accepts<ProtocolError>([&] { ParsePeerMessage(input); });

    // A reply is told from a hello by the high byte of its peer id, where a hello has the low byte of its version.
    constexpr std::size_t TellingByte = 5;
    return input.size() > TellingByte && input[TellingByte] == 0 ? AnswerClient(input) : CallHost(input);
}

std::vector<Bytes> Seeds()
{
    const Bytes payload(66, 'x');
    const Bytes reliable = Frame(Encode(PeerMessage{.kind = PeerMessage::Kind::Reliable, .payload = payload}));
    const Bytes voice = Frame(Encode(PeerMessage{.kind = PeerMessage::Kind::Voice, .speaker = 3, .payload = payload}));
    const Bytes keepAlive = Frame({});
    return {
        Join({Frame(Encode(Hello{.service = Service::Host, .accessKey = AccessKey})), reliable, keepAlive, voice}),
        Join({Frame(Encode(Reply{.peer = 2})), reliable, keepAlive, voice}),
    };
}

} // namespace velmo::fuzz

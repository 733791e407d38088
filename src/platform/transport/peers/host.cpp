/*
 * Runs the host's side of all client links and spreads voice among them. A stream goes from the
 * entrance to the reception and comes back through OnCaller as a link, which becomes a guest with
 * an id and a voice lane of its own. Guests report to the shared event mailbox, and their voice is
 * passed on once Admit has been called for them. Guests are added in OnCaller and removed by the
 * sweeps there and in Tick.
 */
#include "platform/transport/peers/host.h"

#include "platform/transport/peers/voice_lane.h"
#include "platform/transport/protocol/peer_messages.h"

namespace velmo::transport {

namespace {

/// Behind a relay each visitor's IP address is an address of its own here, and the relay has checked the /64s.
constexpr WaitingLimits MaxWaitingCallers{.total = 64, .perAddress = 8};

/// Four times what a speaker sends, so that one client cannot use up the others' share of the relay.
constexpr int MaxVoicePacketsPerTick = 100;

} // namespace

class Host::Guest : private Link::Observer {
public:
    Guest(Host& host, PeerId id, std::unique_ptr<Link> accepted)
        : id(id)
        , link(std::move(accepted))
        , lane(host.network_, *link, id, std::nullopt, std::bind_front(&Entrance::SendDatagram, host.entrance_.get()),
               [this](PeerId, ByteView packet) { OnVoice(packet); })
        , host_(host)
    {
        // Put before the link gets its observer, so that no message or disconnection of this guest
        // can precede it.
        host.events_.Put({.kind = HostEvent::Kind::Connected, .peer = id});
        link->Establish(*this, MaxPeerFrameSize);
        link->Send(Encode(Reply{.peer = id}));
    }

    bool IsOpen() const { return link->IsOpen(); }

    void Tick()
    {
        voicePackets_ = 0;
        lane.Probe();
        link->Tick();
    }

    const PeerId id;
    const std::unique_ptr<Link> link;
    VoiceLane lane;
    bool admitted = false;

private:
    void OnFrame(ByteView frame) override
    {
        const PeerMessage message = ParsePeerMessage(frame);
        // The speaker named in the message is ignored: OnVoice uses the guest's own id, so a
        // client cannot speak as another.
        if (message.kind == PeerMessage::Kind::Voice)
            return OnVoice(message.payload);
        if (message.kind != PeerMessage::Kind::Reliable)
            throw ProtocolError("a probe on the stream");
        Bytes payload(message.payload.begin(), message.payload.end());
        if (!host_.events_.PutMessage(id,
                                      {.kind = HostEvent::Kind::Message, .peer = id, .message = std::move(payload)}))
            link->Drop("the client sends more than can be handled");
    }

    void OnClosed(const std::string& reason) override
    {
        // Stops voice to and from this guest at once. The guest itself stays until a later sweep,
        // as destroying it here would destroy the link that is making this call.
        admitted = false;
        host_.events_.Put({.kind = HostEvent::Kind::Disconnected, .peer = id, .reason = reason});
    }

    void OnVoice(ByteView packet)
    {
        // Stream and datagrams share this count. In one tick packets 1 to 100 are spread and the
        // 101st is dropped, until Tick sets the count back to zero. Packets before admission are
        // not counted.
        if (admitted && ++voicePackets_ <= MaxVoicePacketsPerTick)
            host_.Spread(id, packet);
    }

    Host& host_;
    int voicePackets_ = 0;
};

Host::Host(Network& network, const HostOptions& options, const Identity& identity, Mailbox<HostEvent>& events)
    : network_(network)
    , maxClients_(options.maxClients)
    , voice_(options.voice)
    , events_(events)
    , reception_(network, {Service::Host, identity, options.accessKey, MaxWaitingCallers, options.entranceSecret},
                 std::bind_front(&Host::OnCaller, this))
    , timer_(network.Every(TickInterval, [this] { Tick(); }))
{
    // Done in the body, when all members are ready, because a direct entrance calls OnListening
    // while it is being opened.
    try {
        entrance_ = options.relay ? OpenRelayEntrance(network, *options.relay, *this)
                                  : OpenDirectEntrance(network, options.local, *this);
    } catch (const NetworkError& error) {
        // The failure becomes an event instead of leaving the constructor, and entrance_ stays
        // null. No relay has answered at this point, so it is not a refusal of access.
        Host::OnFailed(error.what(), false);
    }
}

Host::~Host() = default;

void Host::SendFrames(PeerId peer, ByteView frames)
{
    if (Guest* guest = Find(peer))
        guest->link->SendFrames(frames);
}

void Host::Admit(PeerId peer)
{
    if (Guest* guest = Find(peer))
        guest->admitted = true;
}

void Host::Disconnect(PeerId peer)
{
    if (Guest* guest = Find(peer))
        guest->link->Close("closed by the host");
}

void Host::Spread(PeerId speaker, ByteView packet)
{
    for (const auto& guest : guests_) {
        if (guest->admitted && guest->id != speaker)
            guest->lane.Send(speaker, packet);
    }
    // The host's own voice is not played back to it.
    if (speaker != HostPeer)
        voice_->Deliver(speaker, packet);
}

void Host::OnListening(const Address& address)
{
    events_.Put({.kind = HostEvent::Kind::Listening, .address = address});
}

void Host::OnStream(std::unique_ptr<Stream> stream, const IpAddress& from)
{
    reception_.Accept(std::move(stream), from);
}

void Host::OnDatagram(const SocketAddress& from, ByteView datagram)
{
    // A datagram without a channel is looked up as NoPeer, which no guest has, and so is dropped.
    if (Guest* guest = Find(ChannelOf(datagram).value_or(NoPeer)))
        guest->lane.OnDatagram(from, datagram);
}

void Host::OnFailed(const std::string& reason, bool accessRefused)
{
    events_.Put({.kind = HostEvent::Kind::Failed, .reason = reason, .accessRefused = accessRefused});
}

void Host::OnCaller(std::unique_ptr<Link>& link)
{
    // Swept before counting, so that a guest removed here no longer takes up a place. With room
    // for 8, the caller who finds 8 guests left is refused.
    Sweep(guests_);
    if (guests_.size() >= maxClients_)
        link->Refuse(Verdict::Full);
    else
        guests_.push_back(std::make_unique<Guest>(*this, ++lastPeer_, std::move(link)));
}

void Host::Tick()
{
    reception_.Tick();
    Sweep(guests_);
    for (const auto& guest : guests_)
        guest->Tick();
}

Host::Guest* Host::Find(PeerId peer)
{
    // A closed guest not yet swept counts as absent, so calls for a peer that has just left do
    // nothing.
    const auto found = std::ranges::find(guests_, peer, &Guest::id);
    return found != guests_.end() && (*found)->IsOpen() ? found->get() : nullptr;
}

} // namespace velmo::transport

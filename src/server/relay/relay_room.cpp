#include "server/relay/relay_room.h"

#include "platform/transport/security/secrets.h"

namespace velmo::server {

using namespace transport;

namespace {

/// Each knock costs the host a connection and a handshake.
constexpr std::size_t MaxKnocksPerTick = 12;
/// The host's own pick-ups arrive from its address too, as many at once as it is sent knocks.
constexpr WaitingLimits MaxArrivals{.total = 256, .perAddress = MaxKnocksPerTick + 4};
/// More than a host keeps, so that it is the host who chooses whom to drop: only it knows who holds the key.
constexpr std::size_t MaxSplices = 48;
constexpr Duration FarewellLimit = std::chrono::seconds(10);

} // namespace

RelayRoom::RelayRoom(Network& network, const RelayOptions& options, std::uint16_t port, DatagramSeal seal,
                     KnockHandler onKnock)
    : network_(network)
    , options_(options)
    , port_(OpenPort(network, {options.local.host, port}, std::bind_front(&RelayRoom::OnStream, this),
                     std::bind_front(&RelayRoom::OnDatagram, this)))
    , portNumber_(port_.listener->Port())
    , seal_(std::move(seal))
    , onKnock_(std::move(onKnock))
    , timer_(network.Every(TickInterval, [this] { Tick(); }))
{
}

void RelayRoom::Close()
{
    closedAt_ = network_.Now();
    port_ = {};
    arrivals_.clear();
    Tick();
}

void RelayRoom::Tick()
{
    for (const auto& arrival : arrivals_)
        arrival->Tick();
    for (const auto& splice : splices_)
        splice->Tick();
    Sweep(arrivals_);
    Sweep(splices_);
    knocks_ = 0;
    AnnounceVisitors();
    emptied_ = closedAt_ && (splices_.empty() || network_.Now() - *closedAt_ >= FarewellLimit);
}

void RelayRoom::OnStream(std::unique_ptr<Stream> stream)
{
    const IpAddress ip = stream->Remote().ip;
    MakePlace(arrivals_, ip, MaxArrivals, network_.Now());
    const VisitorAlias alias = AliasFor(ip);
    arrivals_.push_back(
        std::make_unique<Arrival>(network_, std::move(stream), alias, std::bind_front(&RelayRoom::OnOpening, this)));
}

void RelayRoom::OnOpening(Arrival& arrival)
{
    if (arrival.opening.kind == Opening::Kind::PickUp)
        PickUp(arrival);
    else
        AnnounceVisitors();
}

void RelayRoom::AnnounceVisitors()
{
    for (const auto& arrival : arrivals_) {
        const bool waits = arrival->IsOpen() && arrival->opening.kind == Opening::Kind::Visitor && !arrival->ticket;
        if (!waits || knocks_ == MaxKnocksPerTick)
            continue;
        ++knocks_;
        Knock knock{arrival->Alias()};
        FillRandomly(knock.ticket);
        arrival->ticket = knock.ticket;
        onKnock_(knock);
    }
}

void RelayRoom::PickUp(Arrival& host)
{
    std::unique_ptr<Stream> hostStream = std::move(host.stream);
    const auto found = std::ranges::find_if(arrivals_, [&](const auto& arrival) {
        return arrival->IsOpen() && arrival->ticket && SameSecret(*arrival->ticket, host.opening.ticket);
    });
    if (found == arrivals_.end())
        return;
    Arrival& visitor = **found;
    Sweep(splices_);
    if (splices_.size() == MaxSplices)
        return visitor.stream.reset();
    hostStream->Pause(false);
    splices_.push_back(std::make_unique<Splice>(network_, options_, visitor.Alias(), std::move(visitor.stream),
                                                visitor.firstBytes, std::move(hostStream)));
}

VisitorAlias RelayRoom::AliasFor(const IpAddress& ip)
{
    if (const auto splice = std::ranges::find(splices_, ip, &Splice::Ip); splice != splices_.end())
        return (*splice)->Alias();
    if (const auto arrival = std::ranges::find(arrivals_, ip, &Arrival::Ip); arrival != arrivals_.end())
        return (*arrival)->Alias();
    return ++lastAlias_;
}

void RelayRoom::OnDatagram(const SocketAddress& from, ByteView datagram)
{
    if (const auto channel = ChannelOf(datagram); channel == RelayChannel)
        FromHost(from, datagram);
    else if (channel)
        FromVisitor(from, datagram);
}

// Datagrams pass only to and from addresses that hold a stream, so the relay cannot be aimed at a stranger.

void RelayRoom::FromHost(const SocketAddress& from, ByteView datagram)
{
    const auto opened = seal_.Open(datagram);
    if (!opened)
        return;
    if (opened->newest)
        hostAddress_ = from;
    Parcel parcel;
    try {
        parcel = ParseParcel(opened->content);
    } catch (const ProtocolError&) {
        return;
    }
    for (const auto& splice : splices_) {
        if (splice->Alias() == parcel.visitor && splice->TakeDatagram(Splice::ToVisitor))
            return port_.datagrams->Send({splice->Ip(), parcel.port}, parcel.payload);
    }
}

void RelayRoom::FromVisitor(const SocketAddress& from, ByteView datagram)
{
    if (!hostAddress_)
        return;
    for (const auto& splice : splices_) {
        if (splice->Ip() == from.ip && splice->TakeDatagram(Splice::ToHost))
            return port_.datagrams->Send(*hostAddress_,
                                         seal_.Seal(Encode(Parcel{splice->Alias(), from.port, datagram})));
    }
}

} // namespace velmo::server

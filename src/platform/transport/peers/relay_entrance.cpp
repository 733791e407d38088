/*
 * Lets a host be reached through a relay, while its observer sees much the same as with a port of
 * its own. A link to the relay brings the welcome and then a knock for each visitor, which is
 * answered with a new stream to the room's port. Datagrams of all visitors share one socket,
 * sealed and wrapped in parcels that name the visitor. To the observer a visitor appears as a
 * made-up IP address.
 */
#include "platform/base/format.h"
#include "platform/transport/link/outgoing_link.h"
#include "platform/transport/peers/entrance.h"
#include "platform/transport/protocol/relay_messages.h"

#include <algorithm>

namespace velmo::transport {

namespace {

// Puts the 32-bit alias into the first bytes of an otherwise zero address, from which AliasOf
// reads it back: visitor 7 becomes an address that yields 7 again when SendDatagram gets it.
IpAddress StandInFor(VisitorAlias visitor)
{
    IpAddress ip{};
    std::ranges::copy(WireWriter().U32(visitor).Take(), ip.begin());
    return ip;
}

VisitorAlias AliasOf(const IpAddress& standIn)
{
    return WireReader(standIn).U32();
}

class RelayEntrance : public Entrance, private OutgoingLink::Observer {
public:
    RelayEntrance(Network& network, const ServerAccess& relay, Entrance::Observer& observer)
        : network_(network)
        , observer_(observer)
        , relayAddress_(relay.address)
        , link_(network, relay, Service::Relay, MaxGreetingSize, *this)
    {
    }

    void SendDatagram(const SocketAddress& to, ByteView datagram) override
    {
        SendParcel({AliasOf(to.ip), to.port, datagram});
    }

private:
    void OnWelcome(const Reply& reply) override
    {
        // The machine that answered, as the relay's name may stand for several.
        roomPort_ = {link_->Remote().ip, reply.address.port};
        // Seal and socket must both stand before OnTick, which sends the first parcel at once
        // rather than a tick later.
        seal_ = link_->MakeSeal(RelayChannel);
        socket_ = network_.Bind({}, [this](const SocketAddress&, ByteView datagram) { OnDatagram(datagram); });
        OnTick();
        const std::string& publicHost = reply.address.host;
        // An empty host in the reply means the relay is reached under the name we used ourselves;
        // the port comes from the reply in both cases.
        observer_.OnListening({publicHost.empty() ? relayAddress_.host : publicHost, reply.address.port});
    }

    void OnFrame(ByteView frame) override
    {
        const Knock knock = ParseKnock(frame);
        auto stream = network_.Connect({ToString(roomPort_.ip), roomPort_.port});
        // The ticket has to be the first thing on the stream, so it is written before the observer
        // gets hold of it. Writing is allowed before the connection stands.
        stream->Write(EncodePickUp(knock.ticket));
        observer_.OnStream(std::move(stream), StandInFor(knock.visitor));
    }

    void OnClosed(const std::string& reason) override
    {
        // From here on SendParcel does nothing, so late sends by the observer are harmless.
        socket_.reset();
        observer_.OnFailed(Format("relay {}: {}", relayAddress_.ToString(), reason), link_.WasRefusedAccess());
    }

    /// Shows the relay where we are, and keeps the way through our router open.
    void OnTick() override { SendParcel({}); }

    void OnDatagram(ByteView datagram)
    {
        const auto opened = seal_->Open(datagram);
        if (!opened)
            return;
        try {
            const Parcel parcel = ParseParcel(opened->content);
            observer_.OnDatagram({StandInFor(parcel.visitor), parcel.port}, parcel.payload);
        } catch (const ProtocolError& error) {
            // A datagram that does not open is just ignored, but one that opens and makes no sense
            // ends the link.
            link_->Drop(error.what());
        }
    }

    void SendParcel(const Parcel& parcel)
    {
        if (socket_)
            socket_->Send(roomPort_, seal_->Seal(Encode(parcel)));
    }

    Network& network_;
    Entrance::Observer& observer_;
    Address relayAddress_;
    SocketAddress roomPort_;
    std::optional<DatagramSeal> seal_;
    std::unique_ptr<DatagramSocket> socket_;
    // Last, so that it is destroyed before the seal and the socket its callbacks use.
    OutgoingLink link_;
};

} // namespace

std::unique_ptr<Entrance> OpenRelayEntrance(Network& network, const ServerAccess& relay, Entrance::Observer& observer)
{
    return std::make_unique<RelayEntrance>(network, relay, observer);
}

} // namespace velmo::transport

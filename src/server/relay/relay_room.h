#pragma once

#include "platform/transport/link/crowd.h"
#include "platform/transport/link/link.h"
#include "platform/transport/link/port.h"
#include "server/relay/arrival.h"
#include "server/relay/splice.h"

namespace velmo::server {

/// One host's public port, and all that passes through it.
class RelayRoom : private transport::Link::Observer {
public:
    /// Takes the link and welcomes the host. When the port cannot be had, throws `NetworkError` and leaves the link.
    RelayRoom(transport::Network& network, const RelayOptions& options, std::uint16_t port,
              std::unique_ptr<transport::Link>& link);

    /// A room outlasts its host's link for a moment, so that the host's last words reach its visitors.
    bool IsOpen() const;
    const transport::IpAddress& Ip() const { return link_->Remote().ip; }
    void Tick();

private:
    void OnFrame(ByteView frame) override;
    void OnClosed(const std::string& reason) override;

    void OnStream(std::unique_ptr<transport::Stream> stream);
    void OnOpening(Arrival& arrival);
    void AnnounceVisitors();
    void PickUp(Arrival& host);
    transport::VisitorAlias AliasFor(const transport::IpAddress& ip);

    void OnDatagram(const transport::SocketAddress& from, ByteView datagram);
    void FromHost(const transport::SocketAddress& from, ByteView datagram);
    void FromVisitor(const transport::SocketAddress& from, ByteView datagram);

    transport::Network& network_;
    const RelayOptions& options_;
    transport::Port port_;
    transport::DatagramSeal seal_;
    std::unique_ptr<transport::Link> link_;
    transport::Time closedAt_;
    std::optional<transport::SocketAddress> hostAddress_;
    transport::VisitorAlias lastAlias_ = 0;
    std::size_t knocks_ = 0;
    transport::Crowd<Arrival> arrivals_;
    transport::Crowd<Splice> splices_;
};

} // namespace velmo::server

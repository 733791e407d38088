#pragma once

#include "platform/transport/link/crowd.h"
#include "platform/transport/link/link.h"
#include "platform/transport/link/port.h"
#include "server/relay/arrival.h"
#include "server/relay/splice.h"

#include <atomic>

namespace velmo::server {

/// One host's public port, and all that passes through it.
class RelayRoom {
public:
    using KnockHandler = std::function<void(const transport::Knock&)>;

    /// `seal` is for the host's datagrams. Throws `NetworkError` when the port cannot be had.
    RelayRoom(transport::Network& network, const RelayOptions& options, std::uint16_t port,
              transport::DatagramSeal seal, KnockHandler onKnock);

    /// Gives up the port. Joined streams go on for a moment, so that the host's last words reach its visitors.
    void Close();

    // For any thread.
    std::uint16_t Port() const { return portNumber_; }
    bool HasEmptied() const { return emptied_; }

private:
    void Tick();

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
    std::uint16_t portNumber_;
    transport::DatagramSeal seal_;
    KnockHandler onKnock_;
    std::optional<transport::Time> closedAt_;
    std::atomic<bool> emptied_ = false;
    std::optional<transport::SocketAddress> hostAddress_;
    transport::VisitorAlias lastAlias_ = 0;
    std::size_t knocks_ = 0;
    transport::Crowd<Arrival> arrivals_;
    transport::Crowd<Splice> splices_;
    std::unique_ptr<transport::Timer> timer_;
};

} // namespace velmo::server

#pragma once

#include "platform/transport/link/reception.h"
#include "server/relay/lease.h"

namespace velmo::server {

/// Gives each host a public port and passes on what arrives there, unread. It lives on the network's thread.
class Relay {
public:
    /// The rooms are dealt out among `workers`, of which there is at least one; over real sockets none is `network`.
    /// Throws `NetworkError` when the port cannot be had or the identity is unusable.
    Relay(transport::Network& network, std::vector<transport::Network*> workers, const RelayOptions& options);

    std::uint16_t Port() const { return port_; }

private:
    void OnHost(std::unique_ptr<transport::Link>& link);
    bool OpenRoom(std::unique_ptr<transport::Link>& link);
    void Tick();

    transport::Network& network_;
    std::vector<transport::Network*> workers_;
    RelayOptions options_;
    transport::Reception reception_;
    transport::Crowd<Lease> leases_;
    std::size_t roomsOpened_ = 0;
    std::unique_ptr<transport::Listener> listener_;
    std::uint16_t port_;
    std::unique_ptr<transport::Timer> timer_;
};

} // namespace velmo::server

#pragma once

#include "platform/transport/link/reception.h"
#include "server/matchmaker/match_table.h"

namespace velmo::server {

struct MatchmakerOptions {
    transport::Address local{"", 7410};
    transport::Identity identity;
    std::string accessKey;

    /// Callers remember ids across a restart, so each run must start above those of the run before.
    transport::MatchId firstMatchId = 1;

    /// Callers in the middle of TLS and their greeting.
    transport::WaitingLimits handshakes;
    std::size_t maxMatches = transport::MaxMatches;
    /// The 256 addresses of one subscriber's usual IPv6 allocation, a /56, must not be able to fill the list. A room
    /// id kept for a lost creator counts as a match.
    std::size_t maxMatchesPerAddress = 10;
    /// Distinct room ids that one address may ask about within `RoomIdRation::Memory`. Besides those of its own
    /// matches, it must cover the searches of the clients that share the address.
    std::size_t roomIdsPerAddress = 20;
    std::size_t maxConnections = 10000;
    std::size_t maxConnectionsPerAddress = 200;
};

/// Keeps the list in which hosts publish their rooms and clients find them. It lives on the network's thread.
class Matchmaker {
public:
    /// Throws `NetworkError` when the port cannot be had or the identity is unusable.
    Matchmaker(transport::Network& network, const MatchmakerOptions& options);
    ~Matchmaker();

    std::uint16_t Port() const { return port_; }

private:
    class Caller;

    void OnCaller(std::unique_ptr<transport::Link>& link);
    void Tick();

    transport::Network& network_;
    MatchmakerOptions options_;
    MatchTable table_;
    transport::Reception reception_;
    MatchTable::CallerId lastCaller_ = 0;
    transport::Crowd<Caller> callers_;
    std::unique_ptr<transport::Listener> listener_;
    std::uint16_t port_;
    std::unique_ptr<transport::Timer> timer_;
};

} // namespace velmo::server

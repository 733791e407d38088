#pragma once

#include "platform/transport/on_network.h"
#include "server/matchmaker/matchmaker.h"

namespace velmo::server {

/// A matchmaker over real sockets, with a thread of its own. Throws as `Matchmaker` does.
class SocketMatchmaker {
public:
    /// Its match ids start from the time of day, so they lie above those of any earlier run.
    explicit SocketMatchmaker(const MatchmakerOptions& options)
        : matchmaker_(*network_, WithFreshIds(options))
    {
    }

    std::uint16_t Port() const { return matchmaker_->Port(); }

private:
    static MatchmakerOptions WithFreshIds(MatchmakerOptions options)
    {
        options.firstMatchId = std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
        return options;
    }

    std::unique_ptr<transport::Network> network_ = transport::MakeSocketNetwork();
    transport::OnNetwork<Matchmaker> matchmaker_;
};

} // namespace velmo::server

#pragma once

#include "server/relay/relay.h"

namespace velmo::server {

/// A relay over real sockets, with threads of its own. Throws as `Relay` does.
class SocketRelay {
public:
    SocketRelay(const RelayOptions& options, std::size_t workerCount)
        : relay_(*network_, StartWorkers(workerCount), options)
    {
    }

    std::uint16_t Port() const { return relay_->Port(); }

private:
    std::vector<transport::Network*> StartWorkers(std::size_t count)
    {
        std::vector<transport::Network*> workers;
        while (workers.size() < count)
            workers.push_back(workers_.emplace_back(transport::MakeSocketNetwork()).get());
        return workers;
    }

    std::unique_ptr<transport::Network> network_ = transport::MakeSocketNetwork();
    std::vector<std::unique_ptr<transport::Network>> workers_;
    transport::OnNetwork<Relay> relay_;
};

} // namespace velmo::server

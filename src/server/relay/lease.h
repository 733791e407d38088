#pragma once

#include "platform/transport/on_network.h"
#include "server/relay/relay_room.h"

namespace velmo::server {

/// A host's link to the relay, and the room that it keeps open on a worker's thread.
class Lease : private transport::Link::Observer {
public:
    /// Takes the link and welcomes the host. When the port cannot be had, throws `NetworkError` and leaves the link.
    Lease(transport::Network& network, transport::Network& worker, const RelayOptions& options, std::uint16_t port,
          std::unique_ptr<transport::Link>& link);

    bool IsOpen() const { return link_->IsOpen() || !room_->HasEmptied(); }
    const transport::IpAddress& Ip() const { return link_->Remote().ip; }
    void Tick() { link_->Tick(); }

private:
    void OnFrame(ByteView frame) override;
    void OnClosed(const std::string& reason) override;
    RelayRoom::KnockHandler ForwardKnocks(transport::Network& network);

    /// Lets a knock that the worker has posted tell that it comes too late.
    std::shared_ptr<Lease*> self_ = std::make_shared<Lease*>(this);
    transport::OnNetwork<RelayRoom> room_;
    std::unique_ptr<transport::Link> link_;
};

} // namespace velmo::server

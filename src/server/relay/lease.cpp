#include "server/relay/lease.h"

#include "platform/base/log.h"

namespace velmo::server {

using namespace transport;

Lease::Lease(Network& network, Network& worker, const RelayOptions& options, std::uint16_t port,
             std::unique_ptr<Link>& link)
    : room_(worker, options, port, link->MakeSeal(RelayChannel), ForwardKnocks(network))
    , link_(std::move(link))
{
    log::Info("A room has opened on port {}", room_->Port());
    link_->Establish(*this, 0);
    link_->Send(Encode(Reply{.address = {options.publicHost, room_->Port()}}));
}

void Lease::OnFrame(ByteView)
{
    throw ProtocolError("a host sends the relay nothing but keep-alives");
}

void Lease::OnClosed(const std::string& reason)
{
    log::Info("The room on port {} has closed: {}", room_->Port(), reason);
    room_.Post([](RelayRoom& room) { room.Close(); });
}

RelayRoom::KnockHandler Lease::ForwardKnocks(Network& network)
{
    return [&network, weakSelf = std::weak_ptr(self_)](const Knock& knock) {
        network.Post([weakSelf, knock] {
            if (const auto self = weakSelf.lock())
                (*self)->link_->Send(Encode(knock));
        });
    };
}

} // namespace velmo::server

#include "server/relay/relay.h"

#include "platform/base/log.h"

namespace velmo::server {

using namespace transport;

namespace {

constexpr std::size_t MaxWaitingCallers = 256;

} // namespace

Relay::Relay(Network& network, std::vector<Network*> workers, const RelayOptions& options)
    : network_(network)
    , workers_(std::move(workers))
    , options_(options)
    , reception_(network, {Service::Relay, options.identity, options.accessKey, MaxWaitingCallers},
                 std::bind_front(&Relay::OnHost, this))
    , listener_(network.Listen(options.local, [this](auto stream) { reception_.Accept(std::move(stream)); }))
    , port_(listener_->Port())
    , timer_(network.Every(TickInterval, [this] { Tick(); }))
{
}

void Relay::OnHost(std::unique_ptr<Link>& link)
{
    Sweep(leases_);
    if (leases_.size() >= options_.maxRooms || CountFrom(leases_, link->Remote().ip) >= options_.maxRoomsPerAddress
        || !OpenRoom(link))
        link->Refuse(Verdict::Full);
}

bool Relay::OpenRoom(std::unique_ptr<Link>& link)
{
    // Ports are taken in turn, so that those who still call a room that has closed do not land in the next one.
    const std::size_t portCount = options_.lastRoomPort - options_.firstRoomPort + 1;
    std::string reason;
    for (std::size_t attempt = 0; attempt < portCount; ++attempt) {
        Network& worker = *workers_.at(portsTried_ % workers_.size());
        const auto port = static_cast<std::uint16_t>(options_.firstRoomPort + portsTried_++ % portCount);
        try {
            leases_.push_back(std::make_unique<Lease>(network_, worker, options_, port, link));
            return true;
        } catch (const NetworkError& error) {
            reason = error.what();
        }
    }
    log::Warning("No port is free for a room: {}", reason);
    return false;
}

void Relay::Tick()
{
    reception_.Tick();
    Sweep(leases_);
    for (const auto& lease : leases_)
        lease->Tick();
}

} // namespace velmo::server

#include "server/relay/relay.h"

#include "platform/base/log.h"
#include "platform/transport/protocol/wire.h"
#include "platform/transport/security/secrets.h"

namespace velmo::server {

using namespace transport;

namespace {

constexpr std::size_t MaxPortDraws = 32;

/// From the system's secure source, so that a caller who has seen some ports learns nothing of the next.
std::size_t RandomBelow(std::size_t bound)
{
    std::array<std::uint8_t, sizeof(std::uint64_t)> bytes{};
    FillRandomly(bytes);
    return static_cast<std::size_t>(WireReader(bytes).U64() % bound);
}

} // namespace

Relay::Relay(Network& network, std::vector<Network*> workers, const RelayOptions& options)
    : network_(network)
    , workers_(std::move(workers))
    , options_(options)
    , reception_(network, {Service::Relay, options.identity, options.accessKey, options.handshakes},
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
    // A port that can be guessed would lead a stranger to a host, and ports in turn can be guessed. Drawn at random
    // they are also unlikely to bring those who still call a room that has closed to the next one there.
    const std::size_t portCount = options_.lastRoomPort - options_.firstRoomPort + 1;
    Network& worker = *workers_.at(roomsOpened_++ % workers_.size());
    const std::size_t first = RandomBelow(portCount);
    // A few draws find a free port unless nearly all are taken; then all are tried in turn.
    const std::size_t draws = std::min(MaxPortDraws, portCount);
    std::string reason;
    for (std::size_t attempt = 0; attempt < draws + portCount; ++attempt) {
        const std::size_t offset = attempt < draws ? RandomBelow(portCount) : (first + attempt) % portCount;
        const auto port = static_cast<std::uint16_t>(options_.firstRoomPort + offset);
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

/*
 * Runs the two servers on machines that outlive them. Both use one identity, made once per
 * process, and the ports of their default options, so the access data given to clients holds
 * across restarts. Starting a server destroys the running one first, as a port still held cannot
 * be bound again.
 */
#include "memory_network/memory_servers.h"

#include "server/matchmaker/matchmaker.h"
#include "server/relay/relay.h"

namespace velmo::test {

using namespace transport;

namespace {

constexpr MatchId MatchIdsPerRun = 1'000'000;

const Identity& ServerIdentity()
{
    static const Identity identity = Identity::Make();
    return identity;
}

ServerAccess AccessTo(const MemoryNetwork& machine, std::uint16_t port)
{
    static const std::string fingerprint = ServerIdentity().Fingerprint();
    return {{machine.Host(), port}, fingerprint, MemoryServers::AccessKey};
}

} // namespace

MemoryServers::MemoryServers(MemoryInternet& internet)
    : matchmakerMachine(internet)
    , relayMachine(internet)
{
    StartMatchmaker();
    StartRelay();
}

// Defined here, where the server types are complete, as `unique_ptr` needs to delete them.
MemoryServers::~MemoryServers() = default;

ServerAccess MemoryServers::Matchmaker() const
{
    return AccessTo(matchmakerMachine, server::MatchmakerOptions().local.port);
}

ServerAccess MemoryServers::Relay() const
{
    return AccessTo(relayMachine, server::RelayOptions().local.port);
}

void MemoryServers::StartMatchmaker()
{
    StopMatchmaker();
    // The first run counts from 1 and the second from 1,000,001, so ids stay distinct while a run
    // makes no more than a million.
    const server::MatchmakerOptions options{
        .identity = ServerIdentity(), .accessKey = AccessKey, .firstMatchId = 1 + matchmakerRuns_++ * MatchIdsPerRun};
    matchmaker_ = std::make_unique<server::Matchmaker>(matchmakerMachine, options);
}

void MemoryServers::StopMatchmaker()
{
    matchmaker_.reset();
}

void MemoryServers::StartRelay(const std::string& accessKey)
{
    StopRelay();
    // `Relay()` goes on giving out `AccessKey`, so another key here makes callers and relay
    // disagree.
    const server::RelayOptions options{.identity = ServerIdentity(), .accessKey = accessKey};
    relay_ = std::make_unique<server::Relay>(relayMachine, std::vector<Network*>{&relayMachine}, options);
}

void MemoryServers::StopRelay()
{
    relay_.reset();
}

} // namespace velmo::test

/*
 * Runs a room's host on a machine of its own in the simulated internet and publishes it through
 * the matchmaker, so that a whole client application can find it and connect. `Receive` must come
 * before `Send` and `Disconnect`, since the peer they address is learnt from the Connected event.
 * After the constructor, the endpoint is polled in `TakeMessages` alone.
 */
#include "fuzz/room/rogue_host.h"

#include "fuzz/support/target.h"
#include "platform/net/matchmaking_client.h"
#include "room/connection/room_match.h"
#include "simulation/room_visit.h"

namespace velmo::fuzz {

using namespace transport;

RogueHost::RogueHost(test::Simulation& simulation, MatchData match)
    : simulation_(simulation)
    , machine_(simulation.internet)
    // A host that publishes the room knows its id, and so lets its clients in.
    , endpoint_(machine_,
                {.accessKey = test::MemoryServers::AccessKey,
                 .entranceSecret = std::get<std::string>(match.at(MatchKeyRoomId))})
    , matchmaker_(machine_, simulation.servers.Matchmaker())
{
    constexpr std::uint32_t capacity = 4;
    simulation.Step();
    match[MatchKeyHostAddress] = machine_.Host();
    // The port is taken from the endpoint's first event, and `at(0)` throws if none has come.
    match[MatchKeyHostPort] = endpoint_.Poll().at(0).address.port;
    match[MatchmakingClient::FingerprintKey] = endpoint_.Fingerprint();
    matchmaker_.Create(capacity, match);
}

void RogueHost::Receive(test::SimulatedApp& client, const std::string& account)
{
    // Drops what an earlier client left behind, so that the wait below ends on this client's first
    // message.
    TakeMessages();
    test::ReachEntryPanel(client, account);
    test::PressEnter(client, "ゲスト", "よろしく");
    Require(simulation_.RunUntil([this] { return !TakeMessages().empty(); }), "the client can enter");
}

void RogueHost::Send(ByteView message)
{
    endpoint_.Send(client_, message);
    endpoint_.Flush();
}

void RogueHost::Disconnect()
{
    endpoint_.Disconnect(client_);
}

std::vector<Bytes> RogueHost::TakeMessages()
{
    std::vector<Bytes> messages;
    for (HostEvent& event : endpoint_.Poll()) {
        // A later connection replaces the earlier one as the peer to address.
        if (event.kind == HostEvent::Kind::Connected)
            client_ = event.peer;
        if (event.kind == HostEvent::Kind::Message)
            messages.push_back(std::move(event.message));
    }
    return messages;
}

} // namespace velmo::fuzz

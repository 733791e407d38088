#pragma once

#include "memory_network/memory_network.h"
#include "platform/transport/on_network.h"
#include "server/matchmaker/matchmaker.h"
#include "server/relay/relay.h"
#include "transport/parties.h"
#include "transport/watched_network.h"

#include <list>

#include <gmock/gmock.h>

namespace velmo::test {

enum class Edge { Memory, Loopback, Loopback6 };

/// A matchmaker, a relay and the parties that use them, in memory or over real sockets.
class Stage {
public:
    static constexpr const char* AccessKey = "open sesame";
    /// What each host's clients must know, unless the test gives another.
    static constexpr const char* RoomSecret = "room 10000001";

    explicit Stage(Edge edge = Edge::Memory, std::uint64_t seed = 1);

    /// Both restart a server that runs, with the options as they are now.
    void StartMatchmaker();
    void StartRelay();

    transport::Network& NewMachine();
    /// The address of a machine of this stage.
    std::string HostOf(transport::Network& machine) const;
    /// The machine that was made last. Only in memory.
    MemoryNetwork& LastMachine() { return dynamic_cast<MemoryNetwork&>(*machines.back()); }

    void Wait(transport::Duration duration);
    [[nodiscard]] bool Eventually(const std::function<bool()>& condition);

    /// These only start the attempt.
    HostParty& StartHost(transport::HostOptions options);
    ClientParty& StartClient(const transport::ServerAccess& host);
    MatchParty& StartCaller(const transport::ServerAccess& server);

    /// These wait for success, and throw when it does not come.
    HostParty& OpenRoom(std::size_t maxClients = 8);
    transport::ServerAccess AccessTo(HostParty& host);
    ClientParty& Enter(HostParty& host, bool admit = true);
    transport::MatchmakerEvent AnswerTo(MatchParty& caller, transport::RequestId request);

    MemoryInternet internet;
    const Edge edge;
    std::vector<std::unique_ptr<transport::Network>> machines;
    transport::Network& serverMachine = NewMachine();
    /// Carries the relay's rooms.
    WatchedNetwork atRelay{edge == Edge::Memory ? serverMachine : NewMachine()};

    server::MatchmakerOptions matchmakerOptions;
    server::RelayOptions relayOptions;
    transport::ServerAccess matchmaker;
    transport::ServerAccess relay;
    std::optional<transport::OnNetwork<server::Matchmaker>> matchmakerServer;
    std::optional<transport::OnNetwork<server::Relay>> relayServer;

private:
    void Require(const std::function<bool()>& condition, const char* what);

    std::list<HostParty> hosts_;
    std::list<ClientParty> clients_;
    std::list<MatchParty> callers_;
};

/// For behaviour that must be the same in memory and over real sockets.
class OnEveryEdge : public testing::TestWithParam<Edge> {
protected:
    void SetUp() override;

    std::optional<Stage> stage;
};

void PrintTo(Edge edge, std::ostream* out);

} // namespace velmo::test

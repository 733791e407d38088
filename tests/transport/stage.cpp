/*
 * Builds the servers and puts each party on a machine of its own. Parties live in lists and
 * machines behind pointers, so the references handed out stay valid while more are added. Wait is
 * the one place where time passes, simulated or real; Eventually polls on top of it, and Require
 * turns a timeout into an exception. OpenRoom, AccessTo and Enter combine a Start method with such
 * a wait, so each returns with its step completed.
 */
#include "transport/stage.h"

#include <thread>

namespace velmo::test {

using namespace transport;
using namespace std::chrono_literals;

// The member initializers have already called NewMachine by the time the body runs, so internet,
// edge and machines must stay declared before serverMachine and atRelay.
Stage::Stage(Edge edge, std::uint64_t seed)
    : internet(seed)
    , edge(edge)
{
    const Identity identity = Identity::Make();
    // Port 0 lets the network choose, and the Start methods then write the actual port into the
    // access.
    const Address local{HostOf(serverMachine), 0};
    matchmakerOptions = {.local = local, .identity = identity, .accessKey = AccessKey};
    relayOptions = {
        .local = local, .identity = identity, .accessKey = AccessKey, .firstRoomPort = 0, .lastRoomPort = 0};
    // Both servers share fingerprint and key, and differ only in their ports once they have
    // started.
    matchmaker = relay = {local, identity.Fingerprint(), AccessKey};
    StartMatchmaker();
    StartRelay();
}

void Stage::StartMatchmaker()
{
    // emplace destroys a running server before it builds the new one. The port is read anew
    // because a restart may get a different one.
    matchmaker.address.port = matchmakerServer.emplace(serverMachine, matchmakerOptions)->Port();
}

void Stage::StartRelay()
{
    relay.address.port = relayServer.emplace(serverMachine, std::vector<Network*>{&atRelay}, relayOptions)->Port();
}

Network& Stage::NewMachine()
{
    return *machines.emplace_back(edge == Edge::Memory ? std::make_unique<MemoryNetwork>(internet)
                                                       : MakeSocketNetwork());
}

std::string Stage::HostOf(Network& machine) const
{
    if (edge == Edge::Memory)
        return dynamic_cast<MemoryNetwork&>(machine).Host();
    return edge == Edge::Loopback ? "127.0.0.1" : "::1";
}

void Stage::Wait(Duration duration)
{
    if (edge == Edge::Memory)
        internet.Advance(duration);
    else
        std::this_thread::sleep_for(duration);
}

bool Stage::Eventually(const std::function<bool()>& condition)
{
    // Uses the stage's own clock, so in memory the 60 seconds are simulated and pass in steps of
    // 10 ms. A condition that already holds returns without any time passing.
    const Time deadline = serverMachine.Now() + 60s;
    while (!condition()) {
        if (serverMachine.Now() > deadline)
            return false;
        Wait(10ms);
    }
    return true;
}

void Stage::Require(const std::function<bool()>& condition, const char* what)
{
    if (!Eventually(condition))
        throw std::runtime_error(what);
}

HostParty& Stage::StartHost(HostOptions options)
{
    // The party joins the list before its endpoint exists. If the endpoint's constructor throws, a
    // party without one stays behind, which does no harm to the others.
    HostParty& host = hosts_.emplace_back();
    Network& machine = NewMachine();
    // Address, access key and voice are set here whatever the test passed; only the entrance
    // secret can be chosen by it.
    options.local.host = HostOf(machine);
    options.accessKey = AccessKey;
    if (options.entranceSecret.empty())
        options.entranceSecret = RoomSecret;
    options.voice = host.ear.path;
    host.endpoint.emplace(machine, options);
    return host;
}

ClientParty& Stage::StartClient(const ServerAccess& host)
{
    ClientParty& client = clients_.emplace_back();
    client.endpoint.emplace(NewMachine(), host, client.ear.path);
    return client;
}

MatchParty& Stage::StartCaller(const ServerAccess& server)
{
    MatchParty& caller = callers_.emplace_back();
    caller.endpoint.emplace(NewMachine(), server);
    return caller;
}

HostParty& Stage::OpenRoom(std::size_t maxClients)
{
    HostParty& host = StartHost({.relay = relay, .maxClients = maxClients});
    // Called for its wait, not for its result.
    AccessTo(host);
    return host;
}

ServerAccess Stage::AccessTo(HostParty& host)
{
    Require([&] { return host.Has(OnHost::Listening); }, "the room does not open");
    return {host.Events(OnHost::Listening).front().address, host->Fingerprint(), AccessKey, RoomSecret};
}

ClientParty& Stage::Enter(HostParty& host, bool admit)
{
    ClientParty& client = StartClient(AccessTo(host));
    Require([&] { return client.Has(OnClient::Connected); }, "the client does not get in");
    if (admit) {
        // The message follows the admission, so its arrival shows that the admission is in force.
        host->Admit(client.Id());
        host->Send(client.Id(), {});
        host->Flush();
        Require([&] { return client.Has(OnClient::Message); }, "the host's message does not arrive");
        // Removes that message again, so that tests see only what they sent themselves. This
        // relies on it being the client's last event.
        client.events.pop_back();
    }
    return client;
}

MatchmakerEvent Stage::AnswerTo(MatchParty& caller, RequestId request)
{
    Require([&] { return caller.Events(OnMatchmaker::Answer).size() >= request; }, "no answer comes");
    // Requests count from 1 and answers are expected in the same order: request 3 waits for three
    // answers and takes index 2.
    MatchmakerEvent answer = caller.Events(OnMatchmaker::Answer).at(request - 1);
    EXPECT_EQ(answer.request, request);
    return answer;
}

void OnEveryEdge::SetUp()
{
    try {
        stage.emplace(GetParam());
    } catch (const NetworkError& error) {
        // Only a missing IPv6 is a reason to skip. On the other edges the same error fails the
        // test.
        if (GetParam() != Edge::Loopback6)
            throw;
        GTEST_SKIP() << "this machine has no IPv6: " << error.what();
    }
}

void PrintTo(Edge edge, std::ostream* out)
{
    *out << std::array{"Memory", "Loopback", "Loopback6"}.at(static_cast<std::size_t>(edge));
}

} // namespace velmo::test

#include "loopback_flood/bare_start_flood.h"
#include "loopback_flood/delaying_forwarder.h"
#include "platform/transport/link/outgoing_link.h"
#include "transport/stage.h"

#include <thread>

namespace velmo::test {
namespace {

using namespace transport;
using namespace std::chrono_literals;

/// From each of many addresses, one connection after another that sends the first byte of a TLS record and then
/// nothing, each held for as long as the server lets it be.
class Flood {
public:
    Flood(Stage& stage, const Address& target, int addresses, Duration every)
    {
        for (int address = 0; address < addresses; ++address) {
            Network& machine = stage.NewMachine();
            timers_.push_back(machine.Every(every, [this, &machine, target] { Start(machine, target); }));
        }
    }

    /// Those that the server has closed.
    std::size_t Ended() const { return ended_; }

private:
    struct Attempt : Stream::Observer {
        void OnData(ByteView) override { }
        void OnEnded(const std::string&) override
        {
            ended = true;
            ++flood->ended_;
        }

        Flood* flood = nullptr;
        std::unique_ptr<Stream> stream;
        bool ended = false;
    };

    void Start(Network& machine, const Address& target)
    {
        std::erase_if(attempts_, [](const Attempt& attempt) { return attempt.ended; });
        Attempt& attempt = attempts_.emplace_back();
        attempt.flood = this;
        attempt.stream = machine.Connect(target);
        attempt.stream->Observe(attempt);
        attempt.stream->Write(Bytes{22});
    }

    std::list<Attempt> attempts_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::size_t ended_ = 0;
};

/// 400 addresses, each starting ten connections a second: 4,000 a second in all.
constexpr int FloodAddresses = 400;
constexpr Duration FloodInterval = 100ms;
/// Adds this to each direction, for a round trip of a little more than 200 ms.
constexpr Duration DistantLag = 100ms;
/// An honest caller needs a handful of round trips.
constexpr Duration EntryLimit = 3s;

class HandshakeFlood : public testing::Test {
protected:
    void FloodAt(const Address& target) { floods_.emplace_back(stage, target, FloodAddresses, FloodInterval); }

    /// Lets the flood fill every place before an honest caller comes.
    void LetItRise()
    {
        stage.Wait(4s);
        startedAt_ = stage.serverMachine.Now();
    }

    MemoryNetwork& DistantMachine()
    {
        auto& machine = dynamic_cast<MemoryNetwork&>(stage.NewMachine());
        machine.SetLag(DistantLag);
        return machine;
    }

    void ExpectInWithinTheLimit(const std::function<bool()>& isIn)
    {
        ASSERT_TRUE(stage.Eventually(isIn));
        EXPECT_LT(stage.serverMachine.Now() - startedAt_, EntryLimit);
        // The flood was at its height all the while: the servers closed thousands of its starts.
        for (const auto& flood : floods_)
            EXPECT_GT(flood.Ended(), 5000);
    }

    Stage stage;

private:
    std::list<Flood> floods_;
    Time startedAt_;
};

TEST_F(HandshakeFlood, OfOneByteStartsKeepsNoDistantCallerFromTheMatchmaker)
{
    FloodAt(stage.matchmaker.address);
    LetItRise();
    MatchParty caller;
    caller.endpoint.emplace(DistantMachine(), stage.matchmaker);
    const RequestId request = caller->Create(4, {{"RoomId", "a"}});
    ExpectInWithinTheLimit([&] { return caller.Events(OnMatchmaker::Answer).size() == 1; });
    EXPECT_TRUE(stage.AnswerTo(caller, request).success);
}

TEST_F(HandshakeFlood, OfOneByteStartsKeepsNoDistantHostFromTheRelayNorAnyDistantClientFromARoom)
{
    HostParty& host = stage.OpenRoom();
    const ServerAccess room = stage.AccessTo(host);
    FloodAt(stage.relay.address);
    FloodAt(room.address);
    LetItRise();

    HostParty distantHost;
    distantHost.endpoint.emplace(DistantMachine(), HostOptions{.relay = stage.relay});
    ClientParty client;
    client.endpoint.emplace(DistantMachine(), room, client.ear.path);
    ExpectInWithinTheLimit([&] { return distantHost.Has(OnHost::Listening) && client.Has(OnClient::Connected); });

    client->Send(AsBytes("through"));
    client->Flush();
    EXPECT_TRUE(stage.Eventually([&] { return !host.Messages().empty(); }));
    EXPECT_FALSE(host.Has(OnHost::Failed) || client.Has(OnClient::Disconnected));
}

TEST_F(HandshakeFlood, OfOneByteStartsKeepsNoDistantClientFromAHostThatListensItself)
{
    HostParty& host = stage.StartHost({});
    const ServerAccess access = stage.AccessTo(host);
    FloodAt(access.address);
    LetItRise();
    ClientParty client;
    client.endpoint.emplace(DistantMachine(), access, client.ear.path);
    ExpectInWithinTheLimit([&] { return client.Has(OnClient::Connected); });
}

/// The same over real sockets, from 400 of the machine's own loopback addresses, 4,000 starts a second.
TEST(HandshakeFloodOnLoopback, KeepsNoDistantCallerOutAnywhere)
{
    RaiseSocketLimit();
    Stage stage(Edge::Loopback);
    HostParty& relayed = stage.OpenRoom();
    HostParty& direct = stage.StartHost({});
    const ServerAccess room = stage.AccessTo(relayed);
    const ServerAccess host = stage.AccessTo(direct);
    const std::unique_ptr<Network> callers = MakeSocketNetwork();
    const std::unique_ptr<Network> forwarders = MakeSocketNetwork();

    struct Target {
        const char* name;
        ServerAccess access;
        Service service;
    };
    for (const Target& target :
         {Target{"matchmaker", stage.matchmaker, Service::Matchmaker}, Target{"relay", stage.relay, Service::Relay},
          Target{"room", room, Service::Host}, Target{"host", host, Service::Host}}) {
        SCOPED_TRACE(target.name);
        const BareStartFlood flood(target.access.address, FloodAddresses, 4000);
        std::this_thread::sleep_for(1s);
        const OnNetwork<DelayingForwarder> distant(*forwarders, target.access.address, DistantLag);
        ServerAccess through = target.access;
        through.address = {"127.0.0.1", distant->Port()};

        // A greeting that ends in the server's welcome is what every honest caller needs.
        struct Caller : OutgoingLink::Observer {
            void OnWelcome(const Reply&) override { welcomed = true; }
            void OnFrame(ByteView) override { }
            void OnClosed(const std::string&) override { }
            std::atomic<bool> welcomed = false;
        } caller;
        const auto start = std::chrono::steady_clock::now();
        const OnNetwork<OutgoingLink> link(*callers, through, target.service, MaxAnswerSize, caller);
        EXPECT_TRUE(stage.Eventually([&] { return caller.welcomed.load(); }));
        EXPECT_LT(std::chrono::steady_clock::now() - start, EntryLimit);
        EXPECT_GT(flood.StartsPerSecond(), 2000);
    }
    EXPECT_FALSE(relayed.Has(OnHost::Failed) || direct.Has(OnHost::Failed));
}

} // namespace
} // namespace velmo::test

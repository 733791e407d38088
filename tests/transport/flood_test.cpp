#include "transport/stage.h"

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

} // namespace
} // namespace velmo::test

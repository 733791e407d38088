#include "platform/base/log.h"
#include "platform/transport/link/outgoing_link.h"
#include "platform/transport/protocol/frames.h"
#include "platform/transport/protocol/peer_messages.h"
#include "transport/stage.h"

#include <random>
#include <set>

namespace velmo::test {
namespace {

using namespace transport;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// A connection that sends what it is told to and notes when it is thrown out.
class Intruder : private Stream::Observer, private OutgoingLink::Observer {
public:
    /// On the bare socket.
    Intruder(Network& network, const Address& address, const Bytes& bytes)
        : stream_(network.Connect(address))
    {
        stream_->Observe(*this);
        stream_->Write(bytes);
    }

    /// Inside TLS, without a greeting.
    Intruder(Network& network, const ServerAccess& server, const Bytes& bytes)
    {
        ungreeted_.emplace(network, server, static_cast<Link::Observer&>(*this)).SendFrames(bytes);
    }

    /// After a proper greeting.
    Intruder(Network& network, const ServerAccess& server, Service service, const Bytes& bytes)
    {
        greeted_.emplace(network, server, service, MaxAnswerSize, static_cast<OutgoingLink::Observer&>(*this))
            ->SendFrames(bytes);
    }

    std::atomic<bool> thrownOut = false;

private:
    void OnData(ByteView) override { }
    void OnEnded(const std::string&) override { thrownOut = true; }
    void OnWelcome(const Reply&) override { }
    void OnFrame(ByteView) override { }
    void OnClosed(const std::string&) override { thrownOut = true; }

    std::unique_ptr<Stream> stream_;
    std::optional<Link> ungreeted_;
    std::optional<OutgoingLink> greeted_;
};

using Intruders = std::list<OnNetwork<Intruder>>;

bool AllThrownOut(const Intruders& intruders)
{
    return std::ranges::all_of(intruders, [](const auto& intruder) { return intruder->thrownOut.load(); });
}

Bytes Garbage(std::uint8_t firstByte)
{
    std::mt19937 random(firstByte);
    Bytes bytes(3000);
    std::ranges::generate(bytes, std::ref(random));
    bytes[0] = firstByte;
    return bytes;
}

class Hostile : public OnEveryEdge { };
INSTANTIATE_TEST_SUITE_P(, Hostile, testing::Values(Edge::Memory, Edge::Loopback));

TEST_P(Hostile, GarbageOversizedLengthsAndSilenceOnEveryPortLeaveARoomUntouched)
{
    HostParty& host = stage->OpenRoom();
    ClientParty& client = stage->Enter(host);
    MatchParty& publisher = stage->StartCaller(stage->matchmaker);
    ASSERT_TRUE(stage->AnswerTo(publisher, publisher->Create(4, {{"RoomId", "a"}})).success);

    const Bytes oversized{0x7f, 0xff, 0xff, 0xff};
    Bytes framedGarbage;
    AppendFrame(framedGarbage, ByteView(Garbage(0xee)).first(100));
    Network& machine = stage->NewMachine();
    Intruders noisy;
    Intruders silent;
    for (const auto& [server, service] :
         {std::pair(stage->AccessTo(host), Service::Host), std::pair(stage->relay, Service::Relay),
          std::pair(stage->matchmaker, Service::Matchmaker)}) {
        for (const Bytes& bytes : {Garbage(0), Garbage(22), Garbage('V'), EncodePickUp({}), oversized, framedGarbage})
            silent.emplace_back(machine, server.address, bytes);
        for (const Bytes& bytes : {oversized, framedGarbage}) {
            noisy.emplace_back(machine, server, bytes);
            noisy.emplace_back(machine, server, service, bytes);
        }
        // These must go at once, well before any deadline.
        const Time start = machine.Now();
        ASSERT_TRUE(stage->Eventually([&] { return AllThrownOut(noisy); }));
        if (GetParam() == Edge::Memory) {
            EXPECT_LT(machine.Now() - start, 1s);
        }
        silent.emplace_back(machine, server, Bytes());
        for (int i = 0; i < 70; ++i)
            silent.emplace_back(machine, server.address, i % 2 ? Bytes{22} : Bytes());
    }
    stage->Wait(1s);

    ClientParty& newcomer = stage->Enter(host);
    stage->OpenRoom();
    MatchParty& searcher = stage->StartCaller(stage->matchmaker);
    EXPECT_EQ(stage->AnswerTo(searcher, searcher->List(0, 10, {{"RoomId", "a"}})).matches.size(), 1);
    EXPECT_TRUE(stage->Eventually([&] { return AllThrownOut(silent); }));

    client->Send(AsBytes("still here"));
    client->Flush();
    client.Say("and heard");
    EXPECT_TRUE(stage->Eventually([&] { return host.Has(OnHost::Message) && newcomer.ear.Has("2:and heard"); }));
    EXPECT_THAT(host.Messages(), ElementsAre("still here"));
    EXPECT_FALSE(host.Has(OnHost::Failed) || publisher.Has(OnMatchmaker::Lost));
}

TEST_P(Hostile, OnlyACallerWhoKnowsTheRoomIdGetsInAtTheHostAndThroughTheRelay)
{
    HostParty& relayed = stage->OpenRoom();
    HostParty& direct = stage->StartHost({});
    Network& machine = stage->NewMachine();
    for (HostParty* host : {&relayed, &direct}) {
        const ServerAccess access = stage->AccessTo(*host);
        Intruders strangers;
        for (const char* guess : {"", "room 10000002", "room 1000000", "ROOM 10000001"}) {
            ServerAccess stranger = access;
            stranger.entranceSecret = guess;
            strangers.emplace_back(machine, stranger, Service::Host, Bytes());
        }
        ClientParty& client = stage->StartClient(access);
        ASSERT_TRUE(stage->Eventually([&] { return AllThrownOut(strangers) && client.Has(OnClient::Connected); }));

        client->Send(AsBytes("only us"));
        client->Flush();
        EXPECT_TRUE(stage->Eventually([&] { return host->Has(OnHost::Message); }));
        EXPECT_THAT(host->Messages(), ElementsAre("only us"));
        EXPECT_EQ(host->Events(OnHost::Connected).size(), 1);
    }
}

/// Keeps what the log writes, as the operator would see it with `--verbose`.
class LogRecorder {
public:
    LogRecorder()
        : usualWrite_(std::exchange(log::ProcessLog().write,
                                    [this](log::Level, std::string_view line) { lines.emplace_back(line); }))
        , usuallyVerbose_(log::ProcessLog().verbose.exchange(true))
    {
    }
    ~LogRecorder()
    {
        log::ProcessLog().write = usualWrite_;
        log::ProcessLog().verbose = usuallyVerbose_;
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::size_t Count(std::string_view text) const
    {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> lines;

private:
    decltype(log::ProcessLog().write) usualWrite_;
    bool usuallyVerbose_;
};

TEST(HostileClient, CannotEnterWithTheProofOfAnotherConnection)
{
    Stage stage;
    HostParty& host = stage.OpenRoom();
    const ServerAccess access = stage.AccessTo(host);
    // A connection of someone who knows the room, as the relay carries it, whose proof a stranger shows in its own.
    struct : Link::Observer {
        void OnFrame(ByteView) override { }
        void OnClosed(const std::string&) override { }
    } quiet;
    Link witness(stage.NewMachine(), access, quiet);
    ASSERT_TRUE(stage.Eventually([&] { return witness.GetProgress() == Link::Progress::Secured; }));
    Bytes greeting;
    AppendFrame(greeting,
                Encode(Hello{.service = Service::Host,
                             .accessKey = Stage::AccessKey,
                             .entranceProof = witness.ProveEntrance(Stage::RoomSecret)}));

    const LogRecorder log;
    Intruders replaying;
    replaying.emplace_back(stage.NewMachine(), access, greeting);
    EXPECT_TRUE(stage.Eventually([&] { return AllThrownOut(replaying); }));
    EXPECT_EQ(log.Count("does not know the room"), 1);
    EXPECT_EQ(log.Count(Stage::RoomSecret), 0);
    EXPECT_FALSE(host.Has(OnHost::Connected));

    // In its own connection the same proof lets its maker in, beside a client that entered meanwhile.
    stage.Enter(host);
    witness.SendFrames(greeting);
    EXPECT_TRUE(stage.Eventually([&] { return host.Events(OnHost::Connected).size() == 2; }));
}

TEST(HostileClient, CannotSpeakInAnothersName)
{
    Stage stage;
    HostParty& host = stage.OpenRoom();
    ClientParty& listener = stage.Enter(host);
    struct Impostor : OutgoingLink::Observer {
        void OnWelcome(const Reply&) override { }
        void OnFrame(ByteView) override { }
        void OnClosed(const std::string&) override { }
    } impostor;
    OutgoingLink link(stage.NewMachine(), stage.AccessTo(host), Service::Host, MaxPeerFrameSize, impostor);
    stage.Wait(1s);
    host->Admit(3);
    link->Send(Encode(PeerMessage{.kind = PeerMessage::Kind::Voice, .speaker = HostPeer, .payload = AsBytes("x")}));
    stage.Wait(1s);
    EXPECT_THAT(listener.ear.Heard(), ElementsAre("3:x"));
}

TEST(HostileClient, LosesItsOwnLinkForAVoicePacketTooLongInAFrame)
{
    Stage stage;
    HostParty& host = stage.OpenRoom();
    ClientParty& listener = stage.Enter(host);
    ClientParty& speaker = stage.Enter(host);
    const Bytes packet(MaxVoiceSize + 1, 'x');
    Bytes frames;
    AppendFrame(frames, Encode(PeerMessage{.kind = PeerMessage::Kind::Voice, .speaker = HostPeer, .payload = packet}));
    Intruders intruders;
    intruders.emplace_back(stage.NewMachine(), stage.AccessTo(host), Service::Host, frames);
    EXPECT_TRUE(stage.Eventually([&] { return AllThrownOut(intruders); }));

    speaker.Say("still heard");
    EXPECT_TRUE(stage.Eventually([&] { return listener.ear.Has(std::to_string(speaker.Id()) + ":still heard"); }));
    EXPECT_FALSE(listener.Has(OnClient::Disconnected) || speaker.Has(OnClient::Disconnected));
}

TEST(HostileClient, IsSlowedByTheRelayAndDroppedBeforeItFillsTheHostsMemory)
{
    Stage stage;
    HostParty& host = stage.OpenRoom();
    ClientParty& other = stage.Enter(host);
    ClientParty& flooder = stage.Enter(host);
    const auto flood = [&] {
        for (int i = 0; i < 10; ++i)
            flooder->Send(Bytes(MaxMessageSize));
        flooder->Flush();
    };
    flood();
    stage.Wait(2500ms);
    EXPECT_EQ(host.Events(OnHost::Message).size(), 2);
    stage.Wait(8s);
    flood();
    stage.Wait(20s);
    EXPECT_TRUE(flooder.Has(OnClient::Disconnected));
    EXPECT_FALSE(other.Has(OnClient::Disconnected));
}

TEST(RelayQuotas, RoomsAreLimitedByPortsAndPerAddressAndFreedAgain)
{
    Stage stage;
    stage.relayOptions.publicHost = "rooms.example";
    stage.relayOptions.firstRoomPort = 5000;
    stage.relayOptions.lastRoomPort = 5001;
    stage.relayOptions.maxRoomsPerAddress = 1;
    stage.StartRelay();

    HostParty& first = stage.OpenRoom();
    const Address firstAddress = stage.AccessTo(first).address;
    EXPECT_EQ(firstAddress.host, "rooms.example");
    EXPECT_THAT(firstAddress.port, testing::AnyOf(5000, 5001));
    HostParty sameAddress;
    sameAddress.endpoint.emplace(stage.LastMachine(), HostOptions{.relay = stage.relay});
    EXPECT_TRUE(stage.Eventually([&] { return sameAddress.Has(OnHost::Failed); }));
    stage.OpenRoom();
    HostParty& third = stage.StartHost({.relay = stage.relay});
    EXPECT_TRUE(stage.Eventually([&] { return third.Has(OnHost::Failed); }));

    first.endpoint.reset();
    EXPECT_EQ(stage.AccessTo(stage.OpenRoom()).address.port, firstAddress.port);
}

TEST(RelayQuotas, RoomPortsAreDrawnAtRandom)
{
    Stage stage;
    stage.relayOptions.firstRoomPort = 30000;
    stage.relayOptions.lastRoomPort = 39999;
    stage.StartRelay();
    std::set<std::uint16_t> ports;
    for (int room = 0; room < 8; ++room)
        ports.insert(stage.AccessTo(stage.OpenRoom()).address.port);
    ASSERT_EQ(ports.size(), 8);
    EXPECT_GE(*ports.begin(), 30000);
    EXPECT_LE(*ports.rbegin(), 39999);
    // Eight draws that all fall within 100 of each other would happen once in 10^14 runs.
    EXPECT_GT(*ports.rbegin() - *ports.begin(), 100);
}

TEST(RelayQuotas, TenAddressesCannotTakeEveryRoomByDefault)
{
    Stage stage;
    std::list<HostParty> hosts;
    const auto opens = [&](Network& machine) {
        HostParty& host = hosts.emplace_back();
        host.endpoint.emplace(machine, HostOptions{.relay = stage.relay});
        EXPECT_TRUE(stage.Eventually([&] { return host.Has(OnHost::Listening) || host.Has(OnHost::Failed); }));
        return host.Has(OnHost::Listening);
    };
    for (int address = 0; address < 10; ++address) {
        Network& machine = stage.NewMachine();
        while (opens(machine)) { }
    }
    EXPECT_TRUE(opens(stage.NewMachine()));
}

TEST(DatagramWindow, AcceptsLateDatagramsOnceAndNeitherAncientNorReflectedOnes)
{
    const Identity identity = Identity::Make();
    TlsSession server(LoadCredentials(identity));
    TlsSession caller(ServerAccess{.fingerprint = identity.Fingerprint()});
    Bytes unused;
    for (int flight = 0; flight < 2; ++flight) {
        server.Read(caller.TakeOutput(), unused);
        caller.Read(server.TakeOutput(), unused);
    }
    DatagramSeal sender(caller, Side::Caller, 2);
    DatagramSeal receiver(server, Side::Server, 2);
    std::vector<Bytes> sent(2000);
    std::ranges::generate(sent, [&] { return sender.Seal(AsBytes("x")); });

    EXPECT_FALSE(sender.Open(sent[0]));
    EXPECT_TRUE(receiver.Open(sent[1500]).value().newest);
    EXPECT_FALSE(receiver.Open(sent[1400]).value().newest);
    EXPECT_TRUE(receiver.Open(sent[1999]));
    for (const std::size_t refused : {1400, 1500, 1999, 900})
        EXPECT_FALSE(receiver.Open(sent[refused])) << refused;
}

} // namespace
} // namespace velmo::test

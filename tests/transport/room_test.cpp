/*
 * Drives hosts, clients and the relay through a Stage, which owns every party and machine the
 * tests refer to. The Room tests run once for each Edge, over memory and over real sockets, so
 * they poll with Eventually instead of counting on exact times. The Voice and Faults tests make
 * their own Stage in memory, because LastMachine and the minutes of waiting need simulated
 * machines and a simulated clock. A typical test opens a room, lets clients enter one at a time,
 * acts through the endpoints, and then compares what each party recorded.
 */
#include "transport/stage.h"

namespace velmo::test {
namespace {

using namespace transport;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Adds nothing to the fixture and only gives the suite its name; SetUp of the base makes a fresh
// stage for each test.
class Room : public OnEveryEdge { };
INSTANTIATE_TEST_SUITE_P(, Room, testing::Values(Edge::Memory, Edge::Loopback, Edge::Loopback6));

TEST_P(Room, CarriesMessagesOfEverySizeInOrderWithAndWithoutARelay)
{
    // The longest allowed message stands before a short one, so a short one that overtook it would
    // break the comparison with texts.
    const std::vector<std::string> texts{"first", "", std::string(MaxMessageSize, 'x'), "last"};
    // The empty optional stands for a host without a relay. StartHost is used here because
    // OpenRoom always passes the stage's relay.
    for (const auto& relay : {std::optional(stage->relay), std::optional<ServerAccess>()}) {
        HostParty& host = stage->StartHost({.relay = relay});
        ClientParty& bystander = stage->Enter(host);
        ClientParty& client = stage->Enter(host);
        for (const std::string& text : texts) {
            host->Send(client.Id(), AsBytes(text));
            client->Send(AsBytes(text));
        }
        // One byte over the limit throws in the caller, and the connection must still carry the
        // texts queued before it.
        EXPECT_THROW(client->Send(Bytes(MaxMessageSize + 1)), std::length_error);
        host->Flush();
        client->Flush();

        // Enter has already removed the message that proved the admission, so the four texts are
        // all that the client may hold.
        ASSERT_TRUE(stage->Eventually([&] { return host.Messages() == texts && client.Messages() == texts; }));
        EXPECT_EQ(host.Events(OnHost::Message).back().peer, client.Id());
        // Peers are numbered by room in order of entry, with the host as 1. The second pass opens
        // a new room and gets the same three numbers again.
        EXPECT_EQ((std::array{host.Id(), bystander.Id(), client.Id()}), (std::array<PeerId, 3>{1, 2, 3}));
        EXPECT_THAT(bystander.Messages(), IsEmpty());
    }
}

TEST_P(Room, DeliversLastWordsBeforeEachKindOfParting)
{
    // Longer than the relay passes at once, so that the close has something to overtake.
    const std::string farewell(600'000, 'f');
    HostParty& host = stage->OpenRoom();
    // This must be read before anyone enters: StartHost and StartClient each append a machine, so
    // back() is the host's only until the first Enter.
    Network& hostMachine = *stage->machines.back();
    ClientParty& kicked = stage->Enter(host);
    ClientParty& leaving = stage->Enter(host);
    ClientParty& staying = stage->Enter(host);

    host->Send(kicked.Id(), AsBytes(farewell));
    // There is no Flush between the message and the parting, so the parting itself has to let the
    // queued bytes out first.
    host->Disconnect(kicked.Id());
    leaving->Send(AsBytes(farewell));
    leaving.endpoint.reset();
    // The two are the kicked client and the one that left by destroying its endpoint. The host
    // hears of both.
    ASSERT_TRUE(stage->Eventually([&] { return host.Events(OnHost::Disconnected).size() == 2; }));
    EXPECT_TRUE(host.Messages() == std::vector{farewell});

    // As when the program ends.
    host->Send(staying.Id(), AsBytes(farewell));
    // The endpoint goes before its machine, since it was built on that network. With the machine
    // erased too, nothing of the host is left to finish sending later.
    host.endpoint.reset();
    std::erase_if(stage->machines, [&](const auto& machine) { return machine.get() == &hostMachine; });

    for (ClientParty* client : {&kicked, &staying}) {
        ASSERT_TRUE(stage->Eventually([&] { return client->Has(OnClient::Disconnected); }));
        EXPECT_TRUE(client->Messages() == std::vector{farewell});
        // A client loses its number with the connection, and a party whose endpoint was reset
        // reports NoPeer as well.
        EXPECT_EQ(client->Id(), NoPeer);
    }
    EXPECT_EQ(leaving.Id(), NoPeer);
    EXPECT_EQ(host.Id(), NoPeer);
}

TEST_P(Room, RefusesWrongFingerprintsKeysAndServicesAndThoseBeyondTheLimit)
{
    // The single place is taken at once by the client below, so that even correct access is
    // refused at the end of the test.
    HostParty& host = stage->OpenRoom(1);
    stage->Enter(host);
    // Gives the reason of the first failure. If none comes before Eventually gives up, the text
    // "let in" fails the substring match and says in the test output what happened.
    const auto refusal = [&](auto& party, auto failed) {
        return stage->Eventually([&] { return party.Has(failed); }) ? party.Events(failed).front().reason : "let in";
    };
    // Each entry spoils one field of an otherwise correct access. Flipping the lowest bit keeps
    // the key's length: the last letter of "open sesame" turns from e (0x65) into d (0x64).
    const std::vector<std::pair<std::function<void(ServerAccess&)>, std::string>> faults{
        {[](ServerAccess& access) { access.fingerprint = Identity::Make().Fingerprint(); }, "another fingerprint"},
        {[](ServerAccess& access) { access.accessKey.back() ^= 1; }, "wrong access key"},
        {[](ServerAccess& access) { access.accessKey.clear(); }, "wrong access key"},
    };
    for (const auto& [spoil, reason] : faults) {
        // These are copies, so the stage's own accesses stay correct for the next fault and for
        // the checks after the loop.
        std::array accesses{stage->AccessTo(host), stage->relay, stage->matchmaker};
        std::ranges::for_each(accesses, spoil);
        EXPECT_THAT(refusal(stage->StartClient(accesses[0]), OnClient::Failed), HasSubstr(reason));
        EXPECT_THAT(refusal(stage->StartHost({.relay = accesses[1]}), OnHost::Failed), HasSubstr(reason));
        EXPECT_THAT(refusal(stage->StartCaller(accesses[2]), OnMatchmaker::Failed), HasSubstr(reason));
    }
    EXPECT_THAT(refusal(stage->StartCaller({stage->matchmaker.address, "", Stage::AccessKey}), OnMatchmaker::Failed),
                HasSubstr("not trusted"));
    // The stage gives both servers the same identity and access key, so fingerprint and key match
    // here and only the kind of service is left to refuse.
    EXPECT_THAT(refusal(stage->StartCaller(stage->relay), OnMatchmaker::Failed), HasSubstr("another kind"));
    EXPECT_THAT(refusal(stage->StartClient(stage->AccessTo(host)), OnClient::Failed), HasSubstr("no place"));
    // Here the constructor itself throws, unlike the refusals above, which arrive later as Failed
    // events.
    EXPECT_THROW(stage->StartClient({stage->AccessTo(host).address, "", Stage::AccessKey}), NetworkError);
    // None of the refused attempts may have shown up at the host as a connection.
    EXPECT_EQ(host.Events(OnHost::Connected).size(), 1);
}

TEST_P(Room, PassesVoiceAmongTheAdmittedOnlyWithOrWithoutDatagrams)
{
    for (const bool blocked : {false, true}) {
        // Set before the room opens, so in the second pass no datagram gets through the relay's
        // network and voice has to travel by stream.
        stage->atRelay.blocksDatagrams = blocked;
        HostParty& host = stage->OpenRoom();
        ClientParty& second = stage->Enter(host);
        ClientParty& third = stage->Enter(host);
        // Connected but not admitted: it holds number 4 in the room, yet must neither be heard nor
        // hear anyone.
        ClientParty& outsider = stage->Enter(host, false);

        outsider.Say("outsider");
        host.Say("host");
        second.Say("second");
        third.Say("third");
        // Nobody polls meanwhile: voice does not wait for a main thread.
        ASSERT_TRUE(stage->Eventually(
            [&] { return host.ear.Heard().size() + second.ear.Heard().size() + third.ear.Heard().size() >= 6; }));
        // Six is three admitted speakers times two listeners each. The extra wait lets a stray
        // seventh packet arrive, without which the exact lists and the empty one below would prove
        // less.
        stage->Wait(100ms);
        EXPECT_THAT(host.ear.Heard(), UnorderedElementsAre("2:second", "3:third"));
        EXPECT_THAT(second.ear.Heard(), UnorderedElementsAre("1:host", "3:third"));
        EXPECT_THAT(third.ear.Heard(), UnorderedElementsAre("1:host", "2:second"));
        EXPECT_THAT(outsider.ear.Heard(), IsEmpty());
    }
}

/// Talks until `text` has crossed the relay in datagrams from the client and from the host.
void TalkInDatagrams(Stage& stage, HostParty& host, ClientParty& client, const std::string& text)
{
    // Tells whether a datagram longer than the text reached the relay from the given side. The
    // length rules out small datagrams that cannot hold the text, and the channel tells the host's
    // from the client's.
    const auto crossed = [&](bool fromHost) {
        return std::ranges::any_of(stage.atRelay.Datagrams(), [&](const auto& datagram) {
            return datagram.inbound && datagram.bytes.size() > text.size()
                && (ChannelOf(datagram.bytes) == RelayChannel) == fromHost;
        });
    };
    // The number makes the packets of each round distinct. A failed assertion in here leaves only
    // this function, and the calling test goes on.
    int round = 0;
    ASSERT_TRUE(stage.Eventually([&] {
        host.Say(text + std::to_string(++round));
        client.Say(text + std::to_string(round));
        return crossed(true) && crossed(false);
    }));
    // Waits until both have heard every round, so nothing is under way on return and both have
    // heard equally many. Callers may count from there.
    ASSERT_TRUE(stage.Eventually(
        [&] { return std::ssize(host.ear.Heard()) == round && std::ssize(client.ear.Heard()) == round; }));
}

TEST_P(Room, ShowsTheRelayNothingInTheClear)
{
    const std::string secret = "what was said in confidence";
    HostParty& host = stage->OpenRoom();
    ClientParty& client = stage->Enter(host);
    // The padding makes the text 127 bytes long, so only datagrams longer than that count as
    // having carried it.
    TalkInDatagrams(*stage, host, client, std::string(100, ' ') + secret);
    client->Send(AsBytes(secret));
    client->Flush();
    // Once the host has the message, the relay has written it to a watched stream, so it must be
    // among the recorded bytes.
    ASSERT_TRUE(stage->Eventually([&] { return host.Has(OnHost::Message); }));

    std::string seen = stage->atRelay.Written();
    // Searching an empty record would find nothing and prove nothing.
    EXPECT_THAT(seen, Not(IsEmpty()));
    for (const auto& datagram : stage->atRelay.Datagrams())
        seen += AsText(datagram.bytes);
    EXPECT_EQ(seen.find(secret), std::string::npos);
    EXPECT_EQ(seen.find(Stage::AccessKey), std::string::npos);
}

TEST_P(Room, DropsForgedAndReplayedDatagramsAndIsNotMisledByThem)
{
    HostParty& host = stage->OpenRoom();
    ClientParty& client = stage->Enter(host);
    Network& clientMachine = *stage->machines.back();
    TalkInDatagrams(*stage, host, client, std::string(100, 'a'));
    // Serves as the baseline for both sides, since TalkInDatagrams ends with equal counts.
    const std::size_t heard = host.ear.Heard().size();

    // From the client's own address, which the relay lets through.
    const Address room = stage->AccessTo(host).address;
    std::unique_ptr<DatagramSocket> attacker;
    std::atomic<int> misled = 0;
    clientMachine.Call([&] {
        // Counts whatever is sent to this socket. A relay that took a replayed datagram as news of
        // the client's address would send voice here.
        attacker = clientMachine.Bind({}, [&](const SocketAddress&, ByteView) { ++misled; });
        // The loop variables are copies, so changing bytes leaves the record alone. Each recorded
        // datagram goes out three times: as it was, one byte short, and with an altered number.
        for (auto [remote, inbound, bytes] : stage->atRelay.Datagrams()) {
            // What had come in goes to the room's port again; what had gone out goes straight to
            // the party it was meant for.
            const SocketAddress target = inbound ? SocketAddress{ParseIpAddress(room.host).value(), room.port} : remote;
            attacker->Send(target, bytes);
            attacker->Send(target, ByteView(bytes).first(bytes.size() - 1));
            bytes[4] = 0x7f; // A number far ahead, which would shut out all true ones if it were believed.
            attacker->Send(target, bytes);
        }
    });
    // The replays should arrive before the true packets, because a receiver misled by them would
    // then drop "after".
    stage->Wait(100ms);
    host.Say("after");
    client.Say("after");

    EXPECT_TRUE(stage->Eventually([&] { return host.ear.Has("2:after") && client.ear.Has("1:after"); }));
    // Exactly one more than before: "after" was heard, and no replay was played a second time.
    EXPECT_EQ(host.ear.Heard().size(), heard + 1);
    EXPECT_EQ(client.ear.Heard().size(), heard + 1);
    EXPECT_EQ(misled, 0);
    clientMachine.Call([&] { attacker.reset(); });
}

TEST(Voice, MovesToTheStreamAndBackAsDatagramsStopAndPassAgain)
{
    Stage stage;
    HostParty& host = stage.OpenRoom();
    ClientParty& client = stage.Enter(host);
    for (const bool blocked : {false, true, false}) {
        stage.LastMachine().BlockDatagrams(blocked);
        // Gives both ends simulated time to notice the change before the path is judged.
        stage.Wait(1500ms);
        const std::size_t written = stage.atRelay.Written().size();
        // The letter follows the number of packets heard, so the rounds use a, b and c, and Has
        // cannot be satisfied by a packet from an earlier round.
        const std::string packet(MaxVoiceSize, static_cast<char>('a' + host.ear.Heard().size()));
        host.Say(packet);
        client.Say(packet);
        stage.Wait(20ms);
        EXPECT_TRUE(host.ear.Has("2:" + packet) && client.ear.Has("1:" + packet));
        // The relay's streams may grow by more than a full voice packet only while datagrams are
        // blocked. Otherwise the voice has gone by stream without need.
        EXPECT_EQ(stage.atRelay.Written().size() - written > MaxVoiceSize, blocked);
    }
}

TEST(Faults, AQuietRoomLastsAShortStallIsBridgedAndALongOneEndsOnlyThatClient)
{
    Stage stage;
    HostParty& host = stage.OpenRoom();
    ClientParty& other = stage.Enter(host);
    ClientParty& client = stage.Enter(host);
    // Five minutes in which no party sends a message must not end the connections.
    stage.Wait(5min);
    // The last machine is the client's. The message is sent while it stalls, and the 20 seconds
    // waited cover the 12 of the stall.
    stage.LastMachine().Stall(12s);
    client->Send(AsBytes("late"));
    client->Flush();
    stage.Wait(20s);
    EXPECT_THAT(host.Messages(), ElementsAre("late"));
    EXPECT_FALSE(host.Has(OnHost::Disconnected));

    stage.LastMachine().Stall(1h);
    // The stall outlasts this wait by far, so both ends must give up on their own within 16
    // seconds, while the other client stays.
    stage.Wait(16s);
    EXPECT_EQ(host.Events(OnHost::Disconnected).size(), 1);
    EXPECT_EQ(client.Events(OnClient::Disconnected).size(), 1);
    EXPECT_FALSE(other.Has(OnClient::Disconnected));
}

TEST(Faults, EveryAttemptEndsInTimeAndALostRelayIsReported)
{
    Stage stage;
    HostParty& host = stage.OpenRoom();
    ClientParty& inside = stage.Enter(host);
    ClientParty& stalled = stage.StartClient(stage.AccessTo(host));
    // The stall begins before Wait moves the simulated time on, so the attempt is caught at its
    // start.
    stage.LastMachine().Stall(1h);
    HostParty& unconfigured = stage.StartHost({.relay = ServerAccess{}});
    stage.Wait(9s);
    EXPECT_TRUE(stalled.Has(OnClient::Failed));
    EXPECT_TRUE(unconfigured.Has(OnHost::Failed));

    stage.relayServer.reset();
    // AccessTo returns at once, since the host's earlier Listening event is still recorded. The
    // address it gives leads to a room that is gone.
    ClientParty& late = stage.StartClient(stage.AccessTo(host));
    stage.Wait(100ms);
    EXPECT_EQ(host.Events(OnHost::Failed).size(), 1);
    EXPECT_TRUE(inside.Has(OnClient::Disconnected));
    EXPECT_TRUE(late.Has(OnClient::Failed));
}

TEST(Faults, TheSameSeedGivesTheSameRun)
{
    const auto run = [](std::uint64_t seed) {
        std::vector<std::pair<Duration::rep, std::size_t>> packets;
        Stage stage(Edge::Memory, seed);
        // Records when each packet passed and how long it was, but not its bytes, so the runs are
        // compared by timing and size alone.
        stage.internet.tap = [&](const auto& packet) {
            packets.emplace_back(stage.internet.Now().time_since_epoch().count(), packet.bytes.size());
        };
        stage.Enter(stage.OpenRoom());
        stage.LastMachine().SetDatagramFaults(0.3, 40ms);
        stage.Wait(10s);
        // The stage is destroyed only after the return value has been formed. Without this line a
        // packet sent during that teardown would still write to the vector.
        stage.internet.tap = nullptr;
        return packets;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

} // namespace
} // namespace velmo::test

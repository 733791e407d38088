/*
 * Checks whom the host of a room lets in, under which name, and whom it cuts off. The counselor's
 * app is the host; simulated apps join it as ordinary clients, while a RogueClient sends single
 * commands of the test's choosing, so what holds against it is enforced by the host. Time is
 * simulated and advances as sim runs, which lets the tests look just before and just after a time
 * limit.
 */
#include "room_connection/room_fixture.h"
#include "simulation/rogue_client.h"

namespace velmo::test {
namespace {

constexpr std::uint32_t SetUserId = 0;
constexpr std::uint32_t SetNickName = 1;
constexpr std::uint32_t SetRole = 3;

class Admission : public RoomFixture {
protected:
    RogueClient& Rogue()
    {
        RogueClient& rogue = rogues.emplace_back(sim, counselor);
        rogue.GetReady();
        return rogue;
    }

    SimulatedApp& counselor = EnterRoom(sim, "counselor", {.nickName = "Aoi"});
    // A list, because references to earlier rogues have to stay valid while more are added.
    std::list<RogueClient> rogues;
};

TEST_F(Admission, AStrangerWithTheAccessKeyButNotTheRoomIdTakesNoPlace)
{
    ASSERT_EQ(Network(counselor).entranceSecret, counselor.Game().RoomId());
    transport::ServerAccess target = Network(counselor).PublicEndpoint().value();
    // The access key is right, so that the refusals come from the entrance secret.
    target.accessKey = MemoryServers::AccessKey;
    std::list<MemoryNetwork> machines;
    std::list<transport::ClientEndpoint> strangers;
    for (const std::string& guess : {std::string(), DemoRoom + std::string("0"), std::string("10000002")}) {
        target.entranceSecret = guess;
        strangers.emplace_back(machines.emplace_back(sim.internet), target, std::make_shared<transport::VoicePath>());
    }
    sim.Run(2);
    for (transport::ClientEndpoint& stranger : strangers) {
        const auto events = stranger.Poll();
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].kind, transport::ClientEvent::Kind::Failed);
    }

    // The room has three places beside the host's, so a stranger that held one would keep client3
    // out.
    EnterRoom(sim, "client1");
    EnterRoom(sim, "client2");
    EnterRoom(sim, "client3");
    EXPECT_THAT(NickNames(counselor), ElementsAre("Aoi", "client1", "client2", "client3"));
}

TEST_F(Admission, ATakenNickNameGetsTheFirstFreeNumber)
{
    EnterRoom(sim, "client1", {.nickName = "Aoi"});
    SimulatedApp& third = EnterRoom(sim, "client2", {.nickName = "Aoi"});
    EnterRoom(sim, "client3", {.nickName = "aoi"});
    EXPECT_THAT(NickNames(counselor), ElementsAre("Aoi", "Aoi 1", "Aoi 2", "aoi"));
    // The request carries the name as asked for, without the number that the room added.
    EXPECT_THAT(Notices(third, "enter.php", "nickname"), ElementsAre("Aoi"));
}

TEST_F(Admission, AClientCanNeitherBecomeTheHostNorBreakALineWithItsName)
{
    SimulatedApp& client = EnterRoom(sim, "client1");
    RogueClient& rogue = Rogue();
    // It claims to be the host, yet the room records it as a client. The line break in its name
    // becomes a space.
    rogue.Introduce("rogue", true);
    rogue.Command<VelmoPlayerManager>(SetNickName, NullableString("x\nAoi"));
    EXPECT_EQ(rogue.Player().GetComponent<VelmoPlayerManager>()->objectRole.Value(), PlayerRole::Client);
    EXPECT_THAT(NickNames(client), ElementsAre("Aoi", "client1", "x Aoi"));
    EXPECT_EQ(VelmoPlayerManager::HostPlayer()->playerNickName.Value(), "Aoi");
}

TEST_F(Admission, NamesThatReadAlikeAreOneNameAndNoNameHoldsTheLogsSeparator)
{
    SimulatedApp& client = EnterRoom(sim, "client1", {.nickName = "はな"});
    RogueClient& rogue = Rogue();
    rogue.Introduce("rogue");
    // What it asks for, and what the room calls it.
    const std::pair<std::string, std::string> names[] = {
        {"Aoi\u200b", "Aoi 1"},
        {"Ａｏｉ", "Ａｏｉ 1"},
        {" A\u2060oi\u3000", " Aoi\u3000 1"},
        {"\u202eioA", "ioA"},
        {"はな\ufe0f", "はな 1"},
        {"Aoi:本日の面談は中止です。はな", "Aoi 本日の面談は中止です。はな"},
        {"Aoi：中止﹕です", "Aoi 中止 です"},
        {"aoi", "aoi"},
    };
    // Names are compared with those of the other players, not with the rogue's former one: "Ａｏｉ 1"
    // is given although it still bears "Aoi 1". Invisible characters are dropped and three forms
    // of colon become spaces, while full-width letters stay as typed and merely count as alike.
    for (const auto& [asked, given] : names) {
        rogue.Command<VelmoPlayerManager>(SetNickName, NullableString(asked));
        EXPECT_EQ(rogue.Player().GetComponent<VelmoPlayerManager>()->playerNickName.Value(), given) << asked;
    }
    // An honest client picks the name that the host would give it.
    EnterRoom(sim, "client2", {.nickName = "ａｏｉ"});
    EXPECT_THAT(NickNames(client), ElementsAre("Aoi", "aoi", "はな", "ａｏｉ 1"));
    EXPECT_EQ(VelmoPlayerManager::HostPlayer()->playerNickName.Value(), "Aoi");
}

TEST_F(Admission, OneUserIdIsTakenAndItComesBeforeTheRole)
{
    RogueClient& changer = Rogue();
    changer.Introduce("rogue");
    // Repeating the same id is accepted; a different one ends the connection, as do an empty or
    // null id and a role sent before any id.
    changer.Command<VelmoPlayerManager>(SetUserId, NullableString("rogue"));
    EXPECT_TRUE(changer.IsConnected());
    changer.Command<VelmoPlayerManager>(SetUserId, NullableString("somebody else"));
    Rogue().Command<VelmoPlayerManager>(SetUserId, NullableString(""));
    Rogue().Command<VelmoPlayerManager>(SetUserId, NullableString());
    Rogue().Command<VelmoPlayerManager>(SetRole, false);
    for (RogueClient& rogue : rogues)
        EXPECT_FALSE(rogue.IsConnected());
    EXPECT_THAT(NickNames(counselor), ElementsAre("Aoi"));
}

TEST_F(Admission, AConnectionThatDoesNotIntroduceItselfIsClosedAfterTenSeconds)
{
    // This one has sent its user id but no role, the next one nothing at all. The three
    // connections counted below include the host's own.
    Rogue().Command<VelmoPlayerManager>(SetUserId, NullableString("rogue"));
    rogues.emplace_back(sim, counselor);
    sim.Run(9);
    EXPECT_EQ(Network(counselor).Connections().size(), 3U);
    sim.Run(1.5);
    for (RogueClient& rogue : rogues)
        EXPECT_FALSE(rogue.IsConnected());
}

TEST_F(Admission, TheKickAndTheRoomLimitBindAClientThatDoesNotObey)
{
    for (const char* userId : {"a", "b", "c", "one too many"})
        Rogue().Introduce(userId);
    // The host leaves the surplus client some time to go by itself, and closes the connection
    // between the second and the third second.
    sim.Run(2);
    EXPECT_TRUE(rogues.back().IsConnected());
    sim.Run(1);
    EXPECT_FALSE(rogues.back().IsConnected());
    EXPECT_EQ(Network(counselor).Connections().size(), 4U);

    // A second connection with the id "a" replaces the first. Four seconds on it has outlasted the
    // kick, so it did get the freed place.
    Rogue().Introduce("a");
    EXPECT_FALSE(rogues.front().IsConnected());
    sim.Run(4);
    EXPECT_TRUE(rogues.back().IsConnected());
}

TEST_F(Admission, OnlyAClientThatHasAPlaceHearsTheRoom)
{
    for (const char* userId : {"a", "b", "c", "one too many"})
        Rogue().Introduce(userId);
    rogues.emplace_back(sim, counselor);
    std::vector<bool> heard(rogues.size());
    for (std::size_t i = 0; RogueClient & rogue : rogues)
        rogue.voice->SetReceiver([&heard, index = i++](transport::PeerId, ByteView) { heard[index] = true; });
    Network(counselor).Voice()->Send(AsBytes("a voice packet"));
    sim.Step(6);
    // The receivers write into heard, which is destroyed before the fixture's rogues would be.
    rogues.clear();
    EXPECT_THAT(heard, ElementsAre(true, true, true, false, false));
}

TEST_F(Admission, NoNickNameOrUserIdCrossesTheNetworkInTheClear)
{
    std::string traffic;
    sim.internet.tap = [&](const MemoryInternet::Packet& packet) { traffic += AsText(packet.bytes); };
    SimulatedApp& client = EnterRoom(sim, "client1", {.nickName = "a secret name", .comment = "a secret comment"});
    sim.internet.tap = {};
    // Without this, a name that was not sent at all would pass as hidden.
    ASSERT_THAT(NickNames(counselor), testing::Contains("a secret name"));
    EXPECT_EQ(traffic.find("a secret"), std::string::npos);
    EXPECT_EQ(traffic.find(client.Game().UserId()), std::string::npos);
}

} // namespace
} // namespace velmo::test

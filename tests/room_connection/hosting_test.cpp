#include "room_connection/room_fixture.h"

namespace velmo::test {
namespace {

using testing::Contains;
using testing::Not;

/// An open room, and a stranger who holds the access key and copies its match with an address of its own.
class Hosting : public RoomFixture {
protected:
    bool PublishFake()
    {
        MatchData fake = real.data;
        fake[MatchKeyHostAddress] = outsider.Host();
        fake[MatchmakingClient::ExternalAddressKey] = outsider.Host();
        fake[MatchmakingClient::FingerprintKey] = std::string(64, 'b');
        fake[MatchKeyCreatedAt] = "12/26/2026 23:00:00";
        fake[MatchKeyPlayerCount] = 99;
        return Publish(fake);
    }

    /// Whether the matchmaker names the counselor's own host for the room.
    bool NamesTheCounselor()
    {
        const std::vector<Match> matches = Matches();
        return matches.size() == 1 && matches[0].Text(MatchKeyHostAddress) == sim.servers.relayMachine.Host();
    }

    SimulatedApp& counselor = EnterRoom(sim, "counselor");
    const Match real = Matches().at(0);
};

TEST_F(Hosting, AFakeMatchIsRefusedAlsoWhileTheCounselorsLinkIsDown)
{
    EXPECT_FALSE(PublishFake());

    // Reset again and again, so that the counselor cannot come back for a while.
    for (int i = 0; i < 20; ++i) {
        counselor.network->Break(sim.servers.Matchmaker().address);
        EXPECT_FALSE(PublishFake());
    }
    EXPECT_TRUE(sim.RunUntil([&] { return NamesTheCounselor(); }, 15));
    EXPECT_FALSE(PublishFake());

    // Silent, first while the matchmaker still waits for the link and then after it has given up on it: the counselor
    // loses its room with the relay link and takes it back as soon as it is heard again.
    counselor.network->Stall(17s);
    for (const double seconds : {13.0, 3.0}) {
        sim.Run(seconds);
        EXPECT_FALSE(PublishFake());
    }
    sim.Run(1);
    if (!counselor.Dialog().empty())
        counselor.Click("OkButton");
    ReachEntryPanel(counselor, "counselor");
    PressEnter(counselor, "counselor");
    EXPECT_TRUE(sim.RunUntil([&] { return HasEntered(counselor) && NamesTheCounselor(); }, 5));
    EXPECT_THAT(counselor.log, Not(Contains(testing::HasSubstr("マッチを作成できなかった"))));
    EXPECT_FALSE(PublishFake());

    SimulatedApp& client = EnterRoom(sim, "client1");
    EXPECT_THAT(NickNames(client), ElementsAre("client1", "counselor"));
    EXPECT_THAT(counselor.log, Not(Contains("useJoinMatch")));
}

TEST_F(Hosting, AListThatNamesNoRoomIdOrAnotherShowsNothingOfTheRoom)
{
    const std::vector<MatchData> filters{
        {},
        {{MatchKeyHostAddress, real.Text(MatchKeyHostAddress).value()}},
        {{MatchKeyRoomId, sim.web->RoomOf("early@example.com")}},
        {{MatchKeyRoomId, DemoRoom + " "}},
    };
    transport::MatchmakerConnection stranger(outsider, sim.servers.Matchmaker());
    for (const MatchData& filter : filters)
        stranger.List(0, 100, filter);
    sim.Step(6);
    int answers = 0;
    for (const transport::MatchmakerEvent& event : stranger.Poll()) {
        if (event.kind == transport::MatchmakerEvent::Kind::Answer) {
            ++answers;
            EXPECT_THAT(event.matches, IsEmpty());
        }
    }
    EXPECT_EQ(answers, std::ssize(filters));
    EXPECT_THAT(NickNames(EnterRoom(sim, "client1")), ElementsAre("client1", "counselor"));
}

TEST_F(Hosting, ACounselorWhoFindsItsRoomHostedElsewhereStaysOutAndReportsIt)
{
    Room(counselor).LeaveRoom();
    sim.Run(2);
    ASSERT_TRUE(PublishFake());
    const std::string webhook = "https://chat.test/hook";
    SimulatedApp& twin =
        AtEntryPanel("counselor", {.toml = Format("failureWebhook = '{}'\n[debug]\ndebugMode = true\n", webhook)});
    PressEnter(twin, "Aoi");
    sim.Run(4);

    EXPECT_EQ(twin.Dialog(), HostedElsewhereDialog);
    EXPECT_THAT(Notices(twin, "waiting.php", "reason"), ElementsAre("System:RoomHostedElsewhere"));
    EXPECT_THAT(twin.log, Not(Contains("useJoinMatch")));
    EXPECT_FALSE(Network(twin).IsClientActive() || Network(twin).IsServerActive());
    ASSERT_EQ(sim.web->posts.back().url, webhook);
    const std::string report = JsonRecord::Parse(sim.web->posts.back().body)->Get<std::string>("text");
    EXPECT_THAT(report, testing::HasSubstr("ErrorReason: System:RoomHostedElsewhere\n"));
    EXPECT_THAT(report, testing::HasSubstr(Format("Key: HostAddress, Value: {}\n", outsider.Host())));

    // Once the operator has the stranger's match removed, the counselor hosts the room itself.
    Unpublish();
    twin.Click("OkButton");
    twin.Click("EnterRoomButton");
    EXPECT_TRUE(sim.RunUntil([&] { return HasEntered(twin) && Network(twin).IsServerActive(); }));
}

TEST_F(Hosting, ACounselorWhoseRoomIsPublishedElsewhereAfterAMatchmakerRestartIsTold)
{
    // The restarted matchmaker has forgotten every match, and the stranger is quicker than the counselor.
    sim.servers.StopMatchmaker();
    sim.Run(1);
    sim.servers.StartMatchmaker();
    ASSERT_TRUE(PublishFake());
    sim.Run(40);

    EXPECT_EQ(counselor.Dialog(), RoomHostedElsewhereWhileHostingDialog);
    EXPECT_THAT(Notices(counselor, "waiting.php", "reason"), ElementsAre("System:RoomHostedElsewhere"));
    EXPECT_TRUE(Room(counselor).IsInRoom());

    // Told once, the counselor keeps trying, and has its room back as soon as the stranger's match is gone.
    counselor.Click("OkButton");
    Unpublish();
    EXPECT_TRUE(sim.RunUntil([&] { return NamesTheCounselor(); }, 5));
    EXPECT_THAT(Notices(counselor, "waiting.php", "reason"), ElementsAre("System:RoomHostedElsewhere"));
    EXPECT_TRUE(counselor.Dialog().empty());
    EXPECT_THAT(NickNames(EnterRoom(sim, "client1")), ElementsAre("client1", "counselor"));
}

using Unreachable = RoomFixture;

inline const std::string RoomNotPublishedDialog =
    "相談者がこの相談室を\n見つけられない状態です。\n準備は自動で続けていますので、\n運営担当者へご連絡ください。";

TEST_F(Unreachable, AMatchOfNothingButTheRoomIdIsAnothersAtTheEntryAndWhileHosting)
{
    const MatchData bare{{MatchKeyRoomId, DemoRoom}};
    SimulatedApp& counselor = AtEntryPanel("counselor");
    ASSERT_TRUE(Publish(bare));
    PressEnter(counselor, "Aoi");
    sim.Run(4);
    EXPECT_EQ(counselor.Dialog(), HostedElsewhereDialog);
    EXPECT_FALSE(Network(counselor).IsServerActive());

    Unpublish();
    counselor.Click("OkButton");
    counselor.Click("EnterRoomButton");
    ASSERT_TRUE(sim.RunUntil([&] { return HasEntered(counselor); }));
    sim.servers.StopMatchmaker();
    sim.Run(1);
    sim.servers.StartMatchmaker();
    ASSERT_TRUE(Publish(bare));
    sim.Run(40);
    EXPECT_EQ(counselor.Dialog(), RoomHostedElsewhereWhileHostingDialog);
    EXPECT_THAT(Notices(counselor, "waiting.php", "reason"),
                ElementsAre("System:RoomHostedElsewhere", "System:RoomHostedElsewhere"));
}

TEST_F(Unreachable, ARefusedCreationWarnsOnceAVisitAndTheHeartbeatKeepsTrying)
{
    // Others behind the counselor's address have used up what the matchmaker lets one address publish.
    SimulatedApp& counselor = AtEntryPanel("counselor");
    std::list<transport::MatchmakerConnection> neighbours;
    std::vector<std::pair<transport::MatchmakerConnection*, MatchId>> theirs;
    for (int i = 0; std::ssize(theirs) == i; ++i) {
        transport::MatchmakerConnection& neighbour =
            neighbours.emplace_back(*counselor.network, sim.servers.Matchmaker());
        neighbour.Create(5, {{MatchKeyRoomId, Format("2000{:04}", i)}});
        sim.Step(6);
        for (const transport::MatchmakerEvent& event : neighbour.Poll()) {
            if (event.kind == transport::MatchmakerEvent::Kind::Answer && event.success)
                theirs.emplace_back(&neighbour, event.matches.at(0).id);
        }
    }
    ASSERT_GT(theirs.size(), 1U);

    // For as long as the matchmaker would keep the room id for an earlier run of this application, that may be the
    // cause, and nobody is alarmed.
    PressEnter(counselor, "Aoi");
    sim.Run(15);
    EXPECT_TRUE(Room(counselor).IsInRoom());
    EXPECT_EQ(counselor.Dialog(), "");
    EXPECT_TRUE(sim.RunUntil([&] { return counselor.Dialog() == RoomNotPublishedDialog; }, 10));
    counselor.Click("OkButton");
    sim.Run(10);
    EXPECT_EQ(counselor.Dialog(), "");
    EXPECT_THAT(Notices(counselor, "waiting.php", "reason"), ElementsAre("System:RoomNotPublished"));
    EXPECT_THAT(Matches(), IsEmpty());

    for (const auto& [neighbour, match] : theirs)
        neighbour->Destroy(match);
    EXPECT_TRUE(sim.RunUntil([&] { return !Matches().empty(); }, 5));
    EXPECT_THAT(NickNames(EnterRoom(sim, "client1")), ElementsAre("Aoi", "client1"));
    EXPECT_THAT(Notices(counselor, "waiting.php", "reason"), ElementsAre("System:RoomNotPublished"));
}

using DebugRole = RoomFixture;

TEST_F(DebugRole, AClientsSimulatedCounselorHostsNothingAgainstTheOperatorsBackEnd)
{
    SimulatedApp& client = AtEntryPanel("client1", {.toml = "[debug]\ndebugMode = true\nsimulateRole = 'Counselor'\n"});
    EXPECT_EQ(client.Game().CurrentRole(), RoleEnum::Client);
    PressEnter(client, "先生");
    sim.Run(3);
    EXPECT_EQ(client.Dialog(), WaitingDialog);
    EXPECT_FALSE(Network(client).IsServerActive());
    EXPECT_THAT(Matches(), IsEmpty());

    SimulatedApp& counselor = EnterRoom(sim, "counselor");
    EXPECT_TRUE(sim.RunUntil([&] { return HasEntered(client); }));
    EXPECT_TRUE(Network(counselor).IsServerActive());
    EXPECT_THAT(NickNames(counselor), ElementsAre("counselor", "先生"));
}

} // namespace
} // namespace velmo::test

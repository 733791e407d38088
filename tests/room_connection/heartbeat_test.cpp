/*
 * Drives simulated applications and a simulated matchmaker through simulated time, and checks that
 * a hosting counselor keeps exactly one match published for as long as it hosts. The match is
 * refreshed in place while the link holds, created anew after a restart has wiped it, and gone
 * once the host has left. Outages and lag are set between runs of the clock, so their order
 * decides which request is caught on its way.
 */
#include "room_connection/room_fixture.h"

namespace velmo::test {
namespace {

using Heartbeat = RoomFixture;

TEST_F(Heartbeat, RefreshesTheMatchEveryThirtySeconds)
{
    EnterRoom(sim, "counselor");
    // The first look comes at 28 seconds, before a refresh is due, and the second at 31, just
    // after it. The same id and creation time show an update, not a replacement.
    sim.Run(28);
    const Match before = Matches().at(0);
    EXPECT_FALSE(before.Text(MatchKeyUpdatedAt));
    sim.Run(3);
    const Match after = Matches().at(0);
    EXPECT_EQ(after.id, before.id);
    EXPECT_EQ(after.Text(MatchKeyCreatedAt), before.Text(MatchKeyCreatedAt));
    EXPECT_THAT(after.Text(MatchKeyUpdatedAt).value_or(""), testing::StartsWith("2026/12/26 14:00:3"));
}

TEST_F(Heartbeat, AfterAMatchmakerRestartOnlyTheHostPublishesTheRoomAgain)
{
    SimulatedApp& counselor = EnterRoom(sim, "counselor");
    EnterRoom(sim, "client1");
    const Match before = Matches().at(0);
    sim.servers.StopMatchmaker();
    sim.Run(15);
    sim.servers.StartMatchmaker();
    sim.Run(3);

    const std::vector<Match> after = Matches();
    ASSERT_EQ(after.size(), 1U);
    EXPECT_EQ(after[0].Integer(MatchKeyHostPort), before.Integer(MatchKeyHostPort));
    // A new creation time beside the old host port means that the match was made again while the
    // room itself lived on.
    EXPECT_NE(after[0].Text(MatchKeyCreatedAt), before.Text(MatchKeyCreatedAt));
    EXPECT_EQ(after[0].Integer(MatchKeyPlayerCount), 2);
    EnterRoom(sim, "client2");
    EXPECT_THAT(NickNames(counselor), ElementsAre("client1", "client2", "counselor"));
}

TEST_F(Heartbeat, ACreationLostWithTheLinkIsNoRefusal)
{
    SimulatedApp& counselor = EnterRoom(sim, "counselor");
    counselor.world.log.verbose = true;
    sim.servers.StopMatchmaker();
    sim.Run(1);
    sim.servers.matchmakerMachine.SetLag(300ms);
    sim.servers.StartMatchmaker();
    const auto creations = [&] {
        return std::ranges::count_if(
            counselor.log, [](const std::string& line) { return line.starts_with("マッチ再作成 success=false"); });
    };
    ASSERT_TRUE(sim.RunUntil(
        [&] { return std::ranges::count(counselor.log, "このマッチが検索結果から消失しているので再度作成") > 0; }));
    // With 300 ms of lag the new creation is still unanswered here, so breaking the link loses its
    // answer. The counselor must log a failure, yet create again without a dialog or notice.
    counselor.network->Break(sim.servers.Matchmaker().address);
    sim.servers.matchmakerMachine.SetLag({});
    ASSERT_TRUE(sim.RunUntil([&] { return creations() > 0; }, 5));
    EXPECT_TRUE(sim.RunUntil([&] { return Matches().size() == 1; }, 10));
    EXPECT_EQ(counselor.Dialog(), "");
    EXPECT_THAT(Notices(counselor, "waiting.php", "reason"), IsEmpty());
}

TEST_F(Heartbeat, NoMatchIsLeftBehindByAHostThatHasGone)
{
    SimulatedApp& counselor = AtEntryPanel("counselor");
    sim.servers.matchmakerMachine.SetLag(300ms);
    PressEnter(counselor, "Aoi");
    ASSERT_TRUE(sim.RunUntil([&] { return Network(counselor).PublicEndpoint().has_value(); }));
    counselor.Game().LeaveCounSelingRoom();
    sim.Run(2);
    sim.servers.matchmakerMachine.SetLag({});
    EXPECT_THAT(Matches(), IsEmpty()) << "the match that was on its way";
    EXPECT_TRUE(counselor.Shows("LoginPanel"));

    SimulatedApp& again = EnterRoom(sim, "counselor");
    // With the matchmaker down, the leaving cannot withdraw the match there, and after the restart
    // nothing may publish it again.
    sim.servers.StopMatchmaker();
    sim.Run(2);
    again.Game().LeaveCounSelingRoom();
    sim.servers.StartMatchmaker();
    sim.Run(3);
    EXPECT_THAT(Matches(), IsEmpty()) << "the heartbeat that was reconnecting";
}

} // namespace
} // namespace velmo::test

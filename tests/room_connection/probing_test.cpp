#include "platform/base/format.h"
#include "room_connection/room_fixture.h"

namespace velmo::test {
namespace {

using testing::Contains;
using testing::Not;

class Probing : public RoomFixture {
protected:
    /// Asks the matchmaker about that many room ids from the machine of `app`, through many connections and at a
    /// pace that no connection's own ration on lists refuses, as a stranger who shares its address might. Tells of how
    /// many ids an answer succeeded.
    std::size_t Probe(SimulatedApp& app, int ids)
    {
        constexpr int Connections = 50;
        struct Prober {
            Prober(transport::Network& network, const transport::ServerAccess& matchmaker)
                : connection(network, matchmaker)
            {
            }

            transport::MatchmakerConnection connection;
            std::map<transport::RequestId, int> asked;
        };
        std::list<Prober> probers;
        while (probers.size() < Connections)
            probers.emplace_back(*app.network, sim.servers.Matchmaker());
        for (int id = 0; id < ids;) {
            for (Prober& prober : probers) {
                const MatchData room{{MatchKeyRoomId, Format("probe {}", id)}};
                prober.asked[prober.connection.List(0, 100, room)] = id;
                prober.asked[prober.connection.Create(5, room)] = id++;
            }
            sim.Run(0.3);
        }
        sim.Step(6);
        std::set<int> told;
        for (Prober& prober : probers) {
            for (const transport::MatchmakerEvent& event : prober.connection.Poll()) {
                if (event.kind == transport::MatchmakerEvent::Kind::Answer && event.success)
                    told.insert(prober.asked.at(event.request));
            }
        }
        return told.size();
    }
};

TEST_F(Probing, AWaitingClientAndAHostingCounselorAtAProbingAddressAreServed)
{
    SimulatedApp& client = AtEntryPanel("client1");
    PressEnter(client, "Ren");
    ASSERT_TRUE(sim.RunUntil([&] { return client.Dialog() == WaitingDialog; }));
    // Of the address's ration of 20 ids, the client's room took one.
    EXPECT_EQ(Probe(client, 2000), 19U);
    EXPECT_EQ(client.Dialog(), WaitingDialog);

    SimulatedApp& counselor = EnterRoom(sim, "counselor");
    const MatchId match = Matches().at(0).id;
    EXPECT_TRUE(sim.RunUntil([&] { return HasEntered(client); }));
    EXPECT_EQ(Probe(counselor, 2000), 19U);

    // The heartbeat finds the counselor's own match, and neither makes another nor takes it for a stranger's.
    sim.Run(31);
    const std::vector<Match> after = Matches();
    ASSERT_EQ(after.size(), 1U);
    EXPECT_EQ(after[0].id, match);
    EXPECT_EQ(after[0].Integer(MatchKeyPlayerCount), 2);
    EXPECT_TRUE(after[0].Text(MatchKeyUpdatedAt).has_value());
    EXPECT_EQ(counselor.Dialog(), "");
    EXPECT_THAT(Notices(client, "waiting.php", "reason"), ElementsAre("RoomNotFound"));
    EXPECT_THAT(Notices(counselor, "waiting.php", "reason"), IsEmpty());
    for (SimulatedApp* app : {&counselor, &client}) {
        EXPECT_THAT(app->log, Not(Contains("マッチ検索処理自体に失敗")));
        EXPECT_THAT(app->errors, IsEmpty());
    }
    EnterRoom(sim, "client2");
    EXPECT_THAT(NickNames(counselor), ElementsAre("Ren", "client2", "counselor"));
}

} // namespace
} // namespace velmo::test

#include "net/peers.h"

namespace velmo::test {
namespace {

class Matchmaking : public Peers {
protected:
    std::vector<Match> List()
    {
        MatchList listed;
        host.matchmaking->ListMatches(0, 10, {}, [&](bool, const MatchList& matches) { listed = matches; });
        Run();
        return listed.value();
    }
};

TEST_F(Matchmaking, AMatchTellsHowToReachARelayedOrADirectHost)
{
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        Peer& creator = AddPeer();
        Peer& client = AddPeer();
        Run();
        creator.Do([&] {
            direct ? creator.manager->StartDirectHost() : creator.manager->StartHost();
            creator.matchmaking->CreateMatch(4, {});
        });
        Run();
        const Match match = List().at(direct ? 1 : 0);
        client.Do([&] { client.matchmaking->StartClient(match); });
        Run();
        EXPECT_EQ(creator.manager->Connections().size(), 2U);
    }
}

TEST_F(Matchmaking, AMatchThatArrivesAfterItWasGivenUpIsDestroyed)
{
    std::optional<bool> created;
    host.matchmaking->CreateMatch(4, {}, [&](bool success, const Match&) { created = success; });
    host.matchmaking->DestroyMatch();
    Run();
    EXPECT_EQ(created, false);
    EXPECT_FALSE(host.matchmaking->CurrentMatch());
    EXPECT_TRUE(List().empty());
}

TEST_F(Matchmaking, LosingTheMatchmakerEndsTheMatchAndEveryRequest)
{
    int losses = 0;
    std::vector<bool> answers;
    host.matchmaking->onLostConnection = [&](const std::string&) { ++losses; };
    host.matchmaking->CreateMatch(4, {});
    Run();
    servers.StopMatchmaker();
    for (int times = 0; times < 2; ++times) {
        host.matchmaking->ListMatches(0, 10, {}, [&](bool success, const MatchList&) { answers.push_back(success); });
        Run();
    }
    EXPECT_THAT(answers, testing::ElementsAre(false, false));
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(host.matchmaking->IsReady());
    EXPECT_FALSE(host.matchmaking->CurrentMatch());
}

} // namespace
} // namespace velmo::test

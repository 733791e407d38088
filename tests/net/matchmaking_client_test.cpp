/*
 * Checks how rooms are announced, found, lost and reclaimed through the matchmaker, with the peers
 * and servers of the Peers fixture. Requests answer through callbacks while frames run, so the
 * helpers send one, call Run and then read the result. Creating a match doubles as the test of who
 * holds a room id: a refusal means that it belongs to someone else.
 */
#include "net/peers.h"
#include "support/temporary_folder.h"

namespace velmo::test {
namespace {

class Matchmaking : public Peers {
protected:
    static MatchData Room(const std::string& roomId = "r") { return {{std::string(transport::RoomIdKey), roomId}}; }

    // The callback writes into a local variable, so the frames must run before the return. A
    // missing list makes value() throw and fails the test.
    std::vector<Match> List(const std::string& roomId = "r")
    {
        MatchList listed;
        host.matchmaking->ListMatches(0, 10, Room(roomId), [&](bool, const MatchList& matches) { listed = matches; });
        Run();
        return listed.value();
    }

    // Tells a refusal, which is false, from no answer at all, which leaves the optional empty and
    // makes value() throw.
    bool Creates(Peer& peer, const std::string& roomId = "r")
    {
        std::optional<bool> created;
        peer.Do([&] {
            peer.matchmaking->CreateMatch(4, Room(roomId), [&](bool success, const Match&) { created = success; });
        });
        Run();
        return created.value();
    }
};

TEST_F(Matchmaking, AMatchTellsHowToReachARelayedOrADirectHost)
{
    // Each round brings a new creator and client, and its own room id keeps the list from finding
    // the match of the round before.
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        Peer& creator = AddPeer();
        Peer& client = AddPeer();
        Run();
        creator.Do([&] {
            direct ? creator.manager->StartDirectHost() : creator.manager->StartHost();
            creator.matchmaking->CreateMatch(4, Room(direct ? "direct" : "relayed"));
        });
        Run();
        const Match match = List(direct ? "direct" : "relayed").at(0);
        client.Do([&] { client.matchmaking->StartClient(match); });
        Run();
        // One connection is the host's own player, the other is the client.
        EXPECT_EQ(creator.manager->Connections().size(), 2U);
    }
}

TEST_F(Matchmaking, AMatchThatArrivesAfterItWasGivenUpIsDestroyed)
{
    std::optional<bool> created;
    host.matchmaking->CreateMatch(4, Room(), [&](bool success, const Match&) { created = success; });
    // No frame runs between the two calls, so the match can only arrive after it was given up. The
    // creator is still answered, with false.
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
    host.matchmaking->CreateMatch(4, Room());
    Run();
    servers.StopMatchmaker();
    // The first request is made before the peer has had a frame to notice the loss, the second
    // after it. Both must be answered, yet the loss is reported once.
    for (int times = 0; times < 2; ++times) {
        host.matchmaking->ListMatches(0, 10, Room(),
                                      [&](bool success, const MatchList&) { answers.push_back(success); });
        Run();
    }
    EXPECT_THAT(answers, testing::ElementsAre(false, false));
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(host.matchmaking->IsReady());
    EXPECT_FALSE(host.matchmaking->CurrentMatch());
}

TEST_F(Matchmaking, AClientThatLosesItsConnectionTakesItsRoomIdBackAndNobodyElseCan)
{
    Peer& other = AddPeer();
    Run();
    ASSERT_TRUE(Creates(host));
    const Match created = List().at(0);
    EXPECT_TRUE(host.matchmaking->CreatedMatch(created));
    EXPECT_FALSE(other.matchmaking->CreatedMatch(created));
    EXPECT_FALSE(Creates(other));

    host.matchmaking->Disconnect();
    Run();
    // The room id stays reserved for its creator while that peer is disconnected.
    EXPECT_FALSE(Creates(other));
    host.Do([&] { host.matchmaking->StartTask(host.matchmaking->Connect()); });
    Run();
    ASSERT_TRUE(Creates(host));
    // Taking the room back makes a new match under the same room id, so the earlier match id is no
    // longer listed.
    EXPECT_NE(List().at(0).id, created.id);
    EXPECT_FALSE(Creates(other));
}

TEST_F(Matchmaking, AProofKeptOnDiskTakesTheRoomBackInTheNextRunForItsClaimantOnly)
{
    const TemporaryFolder folder;
    const Path file = folder / "claim.json";
    // Stands for one run of the program. The file and the claimant are set before the first
    // frames, in which the peer connects.
    const auto run = [&](const std::string& claimant) -> Peer& {
        Peer& peer = AddPeer();
        peer.matchmaking->claimFile = file;
        peer.Do([&] { peer.matchmaking->SetClaimant(claimant); });
        Run();
        return peer;
    };
    Peer& first = run("staff-1");
    ASSERT_TRUE(Creates(first));
    const Match created = List().at(0);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    // The first run stands still with its link open; another user of the same folder is a stranger to its match.
    Peer& stranger = run("staff-2");
    EXPECT_FALSE(stranger.matchmaking->CreatedMatch(created));
    EXPECT_FALSE(Creates(stranger));

    // This peer shares nothing with the first but the file and the claimant, so the proof must
    // come from disk. It takes the room although the first is still connected, and the first can't
    // take it back afterwards.
    Peer& next = run("staff-1");
    EXPECT_TRUE(next.matchmaking->CreatedMatch(created));
    ASSERT_TRUE(Creates(next));
    EXPECT_NE(List().at(0).id, created.id);
    EXPECT_FALSE(Creates(first));

    // The claimant is the right one, so it is the rest of the claim that can't be used. The peer
    // has to carry on as a stranger to the room.
    WriteFileAtomically(file, AsBytes(R"({"claimant": "staff-1", "match": "1", "ticket": "zz"})"));
    Peer& damaged = run("staff-1");
    EXPECT_FALSE(damaged.matchmaking->CreatedMatch(List().at(0)));
    EXPECT_FALSE(Creates(damaged));
}

} // namespace
} // namespace velmo::test

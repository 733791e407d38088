#include "transport/stage.h"

namespace velmo::test {
namespace {

using namespace transport;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t All = 2147483647;

class Matchmaking : public testing::Test {
protected:
    MatchParty& Call() { return stage.StartCaller(stage.matchmaker); }

    Match Create(MatchParty& host, const MatchData& data, std::uint32_t capacity = 4)
    {
        return stage.AnswerTo(host, host->Create(capacity, data)).matches.at(0);
    }

    std::vector<Match> List(std::uint32_t page = 0, std::uint32_t pageSize = All, const MatchData& filter = {})
    {
        const MatchmakerEvent answer = stage.AnswerTo(searcher, searcher->List(page, pageSize, filter));
        EXPECT_TRUE(answer.success);
        return answer.matches;
    }

    bool Succeeds(MatchParty& caller, RequestId request) { return stage.AnswerTo(caller, request).success; }

    Stage stage;
    MatchParty& searcher = Call();
    const std::string searcherAddress = stage.LastMachine().Host();
};

TEST_F(Matchmaking, ListsByPageAndFilter)
{
    const Match a = Create(Call(), {{"RoomId", "a"}, {"Port", -7}});
    const Match b = Create(Call(), {{"RoomId", "b"}});
    const Match c = Create(Call(), {{"RoomId", "a"}, {"Port", "-7"}});

    EXPECT_EQ(a.data, (MatchData{{"RoomId", "a"}, {"Port", -7}}));
    EXPECT_THAT(List(), ElementsAre(a, b, c));
    EXPECT_THAT(List(0, 2), ElementsAre(a, b));
    EXPECT_THAT(List(1, 2), ElementsAre(c));
    EXPECT_THAT(List(1, 1, {{"RoomId", "a"}}), ElementsAre(c));
    EXPECT_THAT(List(0, All, {{"RoomId", "a"}, {"Port", -7}}), ElementsAre(a));
    EXPECT_THAT(List(65536, 65536), IsEmpty());
    EXPECT_EQ(searcher.Events(OnMatchmaker::Connected).at(0).externalAddress, searcherAddress);
}

TEST_F(Matchmaking, LetsOnlyTheCreatorChangeOrDestroyAndMergesKeys)
{
    MatchParty& host = Call();
    MatchParty& member = Call();
    const MatchId id = Create(host, {{"kept", 1}, {"changed", 1}}).id;
    EXPECT_TRUE(Succeeds(member, member->Join(id)));
    EXPECT_FALSE(Succeeds(member, member->SetData(id, {{"kept", 0}})));
    EXPECT_FALSE(Succeeds(member, member->Destroy(id)));
    EXPECT_TRUE(Succeeds(host, host->SetData(id, {{"changed", 2}, {"new", 3}})));
    EXPECT_EQ(List().at(0).data, (MatchData{{"kept", 1}, {"changed", 2}, {"new", 3}}));

    // Too much at once and too much in all fail alone, each in its turn.
    const RequestId fits = host->SetData(id, {{"long", std::string(1500, 'x')}});
    const RequestId atOnce = host->SetData(id, {{"long", std::string(100'000, 'x')}});
    const RequestId inAll = host->SetData(id, {{"longer", std::string(1500, 'x')}});
    EXPECT_TRUE(Succeeds(host, fits));
    EXPECT_FALSE(Succeeds(host, atOnce));
    EXPECT_FALSE(Succeeds(host, inAll));

    EXPECT_TRUE(Succeeds(host, host->Destroy(id)));
    EXPECT_THAT(List(), IsEmpty());
    EXPECT_FALSE(Succeeds(member, member->Leave(id)));
}

TEST_F(Matchmaking, FreesAPlaceWhenAMemberLeavesOrVanishes)
{
    const MatchId id = Create(Call(), {}, 2).id;
    MatchParty& first = Call();
    MatchParty& second = Call();
    EXPECT_TRUE(Succeeds(first, first->Join(id)));
    EXPECT_FALSE(Succeeds(second, second->Join(id)));
    EXPECT_TRUE(Succeeds(first, first->Leave(id)));
    EXPECT_TRUE(Succeeds(second, second->Join(id)));
    stage.LastMachine().Crash();
    EXPECT_TRUE(Succeeds(first, first->Join(id)));
}

TEST_F(Matchmaking, DropsAMatchWithItsCreator)
{
    MatchParty& twice = Call();
    Create(twice, {});
    const Match second = Create(twice, {});
    stage.Wait(1min);
    EXPECT_THAT(List(), ElementsAre(second));
    stage.LastMachine().Crash();
    EXPECT_THAT(List(), IsEmpty());

    MatchParty& silent = Call();
    Create(silent, {});
    stage.LastMachine().Stall(1h);
    const RequestId unanswered = silent->List(0, All);
    stage.Wait(14s);
    EXPECT_EQ(List().size(), 1);
    stage.Wait(2s);
    EXPECT_THAT(List(), IsEmpty());
    EXPECT_EQ(silent.Events(OnMatchmaker::Lost).size(), 1);
    EXPECT_FALSE(Succeeds(silent, unanswered));
    EXPECT_FALSE(Succeeds(silent, silent->List(0, All)));
}

TEST_F(Matchmaking, KeepsItsQuotas)
{
    stage.matchmakerOptions.maxMatches = 1;
    stage.matchmakerOptions.maxConnectionsPerAddress = 1;
    stage.matchmakerOptions.maxConnections = 2;
    stage.StartMatchmaker();
    MatchParty& first = Call();
    Create(first, {});
    MatchParty sameAddress;
    sameAddress.endpoint.emplace(stage.LastMachine(), stage.matchmaker);
    EXPECT_TRUE(stage.Eventually([&] { return sameAddress.Has(OnMatchmaker::Failed); }));
    MatchParty& second = Call();
    EXPECT_FALSE(Succeeds(second, second->Create(4, {})));
    MatchParty& third = Call();
    EXPECT_TRUE(stage.Eventually([&] { return third.Has(OnMatchmaker::Failed); }));

    for (int i = 0; i < 100; ++i)
        second->List(0, All);
    EXPECT_FALSE(Succeeds(second, second->List(0, All)));
    stage.Wait(1s);
    EXPECT_TRUE(Succeeds(second, second->List(0, All)));
}

} // namespace
} // namespace velmo::test

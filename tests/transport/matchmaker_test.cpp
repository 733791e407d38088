/*
 * Drives a matchmaker through connections that each stand on a machine of a simulated network, and
 * checks who may list, create, change, join and destroy matches. A request returns an id at once,
 * and the stage then waits for the answer to that id, so several requests can be under way
 * together. The fixture starts a searcher before anything else, and listings go through it, apart
 * from the connections that own matches. Crashes and stalls strike the machine made last, so the
 * order in which callers are started decides whose link breaks.
 */
#include "platform/base/format.h"
#include "transport/stage.h"

namespace velmo::test {
namespace {

using namespace transport;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The largest signed 32-bit value. As a page size it puts whatever the filter finds on page 0.
constexpr std::uint32_t All = 2147483647;

const MatchData Room{{"RoomId", "r"}};

class Matchmaking : public testing::Test {
protected:
    MatchParty& Call() { return stage.StartCaller(stage.matchmaker); }

    // Only for creations that must succeed: a refusal brings no match, and at(0) then throws and
    // ends the test. Expected refusals go through Succeeds instead.
    Match Create(MatchParty& host, MatchData data = Room, std::uint32_t capacity = 4)
    {
        return stage.AnswerTo(host, host->Create(capacity, data)).matches.at(0);
    }

    // An empty result still has to be a successful answer. A filter that the matchmaker refuses
    // fails the test here, so such filters are sent to the searcher directly.
    std::vector<Match> List(const MatchData& filter = Room, std::uint32_t page = 0, std::uint32_t pageSize = All)
    {
        const MatchmakerEvent answer = stage.AnswerTo(searcher, searcher->List(page, pageSize, filter));
        EXPECT_TRUE(answer.success);
        return answer.matches;
    }

    bool Succeeds(MatchParty& caller, RequestId request) { return stage.AnswerTo(caller, request).success; }

    /// Joins as an application does, once it has listed the room.
    bool Joins(MatchParty& caller, MatchId match)
    {
        // Nobody waits for this answer. The list goes out before the join on the same connection,
        // and only the join's answer decides the result.
        caller->List(0, All, Room);
        return Succeeds(caller, caller->Join(match));
    }

    // Must stay the first member, because the initializers of the two below already use it.
    Stage stage;
    MatchParty& searcher = Call();
    // Read straight after the searcher has started, while its machine is still the last one. The
    // next Call makes another.
    const std::string searcherAddress = stage.LastMachine().Host();
};

TEST_F(Matchmaking, ListsOnlyTheMatchOfTheRoomThatIsNamed)
{
    const Match a = Create(Call(), {{"RoomId", "a"}, {"Port", -7}});
    Create(Call(), {{"RoomId", "b"}});

    EXPECT_EQ(a.data, (MatchData{{"RoomId", "a"}, {"Port", -7}}));
    EXPECT_THAT(List({{"RoomId", "a"}}), ElementsAre(a));
    // The filter may name further keys beside the room id, and a page of one is enough for the one
    // match.
    EXPECT_THAT(List({{"RoomId", "a"}, {"Port", -7}}, 0, 1), ElementsAre(a));
    // Values compare exactly: case, a trailing space and the type all count, so the text "-7" does
    // not find the number -7. A port that fits does not make up for another room id.
    for (const MatchData& other : std::vector<MatchData>{
             {{"RoomId", "A"}}, {{"RoomId", "a "}}, {{"RoomId", "a"}, {"Port", "-7"}}, {{"RoomId", "c"}, {"Port", -7}}})
        EXPECT_THAT(List(other), IsEmpty());
    // With one match and pages of one, page 1 lies past the end. A page size of 0 holds nothing
    // even on page 0.
    EXPECT_THAT(List({{"RoomId", "a"}}, 1, 1), IsEmpty());
    EXPECT_THAT(List({{"RoomId", "a"}}, 0, 0), IsEmpty());

    // Without a room id, the matchmaker tells nothing of the rooms that exist.
    for (const MatchData& unnamed : std::vector<MatchData>{{}, {{"Port", -7}}, {{"RoomId", 1}}, {{"RoomId", ""}}}) {
        // A room id that is a number or an empty text counts as none.
        const MatchmakerEvent answer = stage.AnswerTo(searcher, searcher->List(0, All, unnamed));
        EXPECT_FALSE(answer.success);
        EXPECT_THAT(answer.matches, IsEmpty());
    }
    EXPECT_EQ(searcher.Events(OnMatchmaker::Connected).at(0).externalAddress, searcherAddress);
}

TEST_F(Matchmaking, GivesARoomIdToOneCreatorAtATime)
{
    MatchParty& host = Call();
    const MatchmakerEvent created = stage.AnswerTo(host, host->Create(4, {{"RoomId", "r"}, {"CreatedAt", "1"}}));
    ASSERT_TRUE(created.success);
    EXPECT_NE(created.ticket, MatchTicket{});
    const MatchId id = created.matches.at(0).id;

    MatchParty& other = Call();
    const Match elsewhere = Create(other, {{"RoomId", "s"}});
    MatchTicket guessed{};
    guessed.fill(0xff);
    EXPECT_FALSE(Succeeds(other, other->Create(4, {{"RoomId", "r"}, {"CreatedAt", "2"}})));
    EXPECT_FALSE(Succeeds(other, other->Create(4, Room, guessed)));
    // A match cannot move onto a taken id by changing its data either. The next check shows that
    // even an unused id is refused, so a room id is fixed at creation.
    EXPECT_FALSE(Succeeds(other, other->SetData(elsewhere.id, Room)));
    EXPECT_FALSE(Succeeds(host, host->SetData(id, {{"RoomId", "t"}})));
    MatchParty& anonymous = Call();
    EXPECT_FALSE(Succeeds(anonymous, anonymous->Create(4, {{"Port", 1}})));
    // Repeating the match's own room id is no change of it, so this passes.
    EXPECT_TRUE(Succeeds(host, host->SetData(id, {{"RoomId", "r"}, {"PlayerCount", 2}})));
    // "CreatedAt" is still "1", which shows that the refused creation with "2" left no trace.
    EXPECT_THAT(List(), ElementsAre(Match{id, {{"RoomId", "r"}, {"CreatedAt", "1"}, {"PlayerCount", 2}}}));

    // The creator itself makes it anew, and whoever destroys its own frees the id at once.
    const Match again = Create(host, {{"RoomId", "r"}, {"CreatedAt", "3"}});
    EXPECT_THAT(List(), ElementsAre(again));
    EXPECT_TRUE(Succeeds(other, other->Destroy(elsewhere.id)));
    EXPECT_TRUE(Succeeds(anonymous, anonymous->Create(4, {{"RoomId", "s"}})));
}

TEST_F(Matchmaking, KeepsALostCreatorsRoomIdForItsTicket)
{
    MatchParty& lost = Call();
    // Taken before the intruder starts, since LastMachine would then give the intruder's.
    MemoryNetwork& lostMachine = stage.LastMachine();
    const MatchTicket ticket = stage.AnswerTo(lost, lost->Create(4, Room)).ticket;
    MatchParty& intruder = Call();

    // While the matchmaker still waits for the silent link, and after it has given up on it.
    lostMachine.Stall(1h);
    stage.Wait(10s);
    EXPECT_FALSE(Succeeds(intruder, intruder->Create(4, Room)));
    // Now about 20 seconds of silence have passed. The waits of 14 and 2 seconds further down put
    // the limit between 14 and 16, so the match has left the list, while its room id is still held
    // for the ticket.
    stage.Wait(10s);
    EXPECT_THAT(List(), IsEmpty());
    EXPECT_FALSE(Succeeds(intruder, intruder->Create(4, Room)));

    MatchParty& back = Call();
    const MatchmakerEvent taken = stage.AnswerTo(back, back->Create(4, Room, ticket));
    ASSERT_TRUE(taken.success);
    EXPECT_THAT(List(), ElementsAre(taken.matches.at(0)));
    // A ticket works once. The creation that used it handed out the next one, which is why the
    // following step passes taken.ticket.
    EXPECT_FALSE(Succeeds(intruder, intruder->Create(4, Room, ticket)));

    // A link that the creator has lost but the matchmaker has not noticed yet gives way to the ticket at once.
    MatchParty& again = Call();
    EXPECT_TRUE(Succeeds(again, again->Create(4, Room, taken.ticket)));
    // The link of `back` is still up, yet its match is replaced and not listed beside the new one.
    EXPECT_EQ(List().size(), 1);

    // Without the ticket, the id is free once the silence limit has passed after the link ended.
    stage.LastMachine().Crash();
    // After 14 seconds the id is still held, and after 16 it is free.
    stage.Wait(14s);
    EXPECT_FALSE(Succeeds(intruder, intruder->Create(4, Room)));
    stage.Wait(2s);
    EXPECT_TRUE(Succeeds(intruder, intruder->Create(4, Room)));
}

TEST_F(Matchmaking, LetsOnlyTheCreatorChangeOrDestroyAndMergesKeys)
{
    MatchParty& host = Call();
    MatchParty& member = Call();
    const MatchId id = Create(host, {{"RoomId", "r"}, {"kept", 1}, {"changed", 1}}).id;
    EXPECT_TRUE(Joins(member, id));
    EXPECT_FALSE(Succeeds(member, member->SetData(id, {{"kept", 0}})));
    EXPECT_FALSE(Succeeds(member, member->Destroy(id)));
    EXPECT_TRUE(Succeeds(host, host->SetData(id, {{"changed", 2}, {"new", 3}})));
    // "kept" is still 1, so the member's attempt to set it to 0 changed nothing. Keys that the
    // creator did not name stay as they were.
    EXPECT_EQ(List().at(0).data, (MatchData{{"RoomId", "r"}, {"kept", 1}, {"changed", 2}, {"new", 3}}));

    // Too much at once and too much in all fail alone, each in its turn.
    const RequestId fits = host->SetData(id, {{"long", std::string(1500, 'x')}});
    const RequestId atOnce = host->SetData(id, {{"long", std::string(100'000, 'x')}});
    // Small enough by itself, but the match already holds 1500 characters under "long", and the
    // two values would make 3000. This relies on the first request having been carried out before.
    const RequestId inAll = host->SetData(id, {{"longer", std::string(1500, 'x')}});
    EXPECT_TRUE(Succeeds(host, fits));
    EXPECT_FALSE(Succeeds(host, atOnce));
    EXPECT_FALSE(Succeeds(host, inAll));

    EXPECT_TRUE(Succeeds(host, host->Destroy(id)));
    EXPECT_THAT(List(), IsEmpty());
    EXPECT_FALSE(Succeeds(member, member->Leave(id)));
    // The member is free to host once the match is gone, and the room id is free with it.
    EXPECT_TRUE(Succeeds(member, member->Create(4, Room)));
}

TEST_F(Matchmaking, FreesAPlaceWhenAMemberLeavesOrVanishes)
{
    // The creator takes one of the two places, so `first` fills the match and `second` finds it
    // full.
    const MatchId id = Create(Call(), Room, 2).id;
    MatchParty& first = Call();
    MatchParty& second = Call();
    EXPECT_TRUE(Joins(first, id));
    EXPECT_FALSE(Joins(second, id));
    EXPECT_TRUE(Succeeds(first, first->Leave(id)));
    // Joins without listing again, as the refused attempt above has already listed the room.
    EXPECT_TRUE(Succeeds(second, second->Join(id)));
    // The last machine is that of `second`, whose place `first` then takes without any wait.
    stage.LastMachine().Crash();
    EXPECT_TRUE(Succeeds(first, first->Join(id)));
}

TEST_F(Matchmaking, DropsAMatchWithItsCreator)
{
    MatchParty& twice = Call();
    Create(twice, {{"RoomId", "first"}});
    // A connection holds one match at a time, so this creation ends the one named "first".
    const Match second = Create(twice);
    // Far longer than the silence limit. A link that is merely idle keeps its match.
    stage.Wait(1min);
    EXPECT_THAT(List({{"RoomId", "first"}}), IsEmpty());
    EXPECT_THAT(List(), ElementsAre(second));
    // A crash ends the link, so the match is gone at once. The stall below says nothing to the
    // matchmaker, which has to wait for the silence limit.
    stage.LastMachine().Crash();
    EXPECT_THAT(List(), IsEmpty());

    MatchParty& silent = Call();
    Create(silent, {{"RoomId", "s"}});
    stage.LastMachine().Stall(1h);
    // Sent into the stalled link. It must still get an answer, a failure, once the link is given
    // up, and so must a request made after that.
    const RequestId unanswered = silent->List(0, All, Room);
    stage.Wait(14s);
    EXPECT_EQ(List({{"RoomId", "s"}}).size(), 1);
    stage.Wait(2s);
    EXPECT_THAT(List({{"RoomId", "s"}}), IsEmpty());
    EXPECT_EQ(silent.Events(OnMatchmaker::Lost).size(), 1);
    EXPECT_FALSE(Succeeds(silent, unanswered));
    EXPECT_FALSE(Succeeds(silent, silent->List(0, All, Room)));
}

TEST_F(Matchmaking, KeepsItsQuotas)
{
    stage.matchmakerOptions.maxMatches = 1;
    stage.matchmakerOptions.maxConnectionsPerAddress = 1;
    stage.matchmakerOptions.maxConnections = 2;
    // The options count only for a matchmaker started after they are set. The fixture's searcher
    // belongs to the one before, so `first` and `second` fill the two connections allowed here.
    stage.StartMatchmaker();
    MatchParty& first = Call();
    Create(first);
    MatchParty sameAddress;
    // A second connection from the machine of `first`, which the limit per address turns away
    // while the total still has room.
    sameAddress.endpoint.emplace(stage.LastMachine(), stage.matchmaker);
    EXPECT_TRUE(stage.Eventually([&] { return sameAddress.Has(OnMatchmaker::Failed); }));
    MatchParty& second = Call();
    EXPECT_FALSE(Succeeds(second, second->Create(4, {{"RoomId", "other"}})));
    MatchParty& third = Call();
    EXPECT_TRUE(stage.Eventually([&] { return third.Has(OnMatchmaker::Failed); }));

    // A hundred lists without a pause use up the connection's ration, so the next one is refused.
    // A second later it may ask again.
    for (int i = 0; i < 100; ++i)
        second->List(0, All, Room);
    EXPECT_FALSE(Succeeds(second, second->List(0, All, Room)));
    stage.Wait(1s);
    EXPECT_TRUE(Succeeds(second, second->List(0, All, Room)));
}

TEST(MatchmakerQuotas, TenAddressesCannotFillTheListByDefault)
{
    Stage stage;
    // A list, because a MatchParty holds a mutex and cannot be moved as a growing vector would
    // need. The hosts stay connected, so their matches keep counting.
    std::list<MatchParty> hosts;
    for (int address = 0; address < 10; ++address) {
        Network& machine = stage.NewMachine();
        // Ends only with a refusal, so each address takes as much as the default limits give it
        // before the next one begins.
        for (int room = 0;; ++room) {
            MatchParty& host = hosts.emplace_back();
            host.endpoint.emplace(machine, stage.matchmaker);
            if (!stage.AnswerTo(host, host->Create(4, {{"RoomId", Format("{}-{}", address, room)}})).success)
                break;
        }
    }
    MatchParty& eleventh = stage.StartCaller(stage.matchmaker);
    EXPECT_TRUE(stage.AnswerTo(eleventh, eleventh->Create(4, Room)).success);
}

} // namespace
} // namespace velmo::test

/*
 * Plays a caller who tries thousands of room ids from one address, and checks that the refusals
 * give nothing away and that honest callers still find their rooms. Answers are reduced to a
 * Reading, so that a refusal can be compared as a whole with an empty one. The matchmaker counts
 * the different room ids that an address asks about. Ids counted before the ration ran out stay
 * usable, so the tests have the honest callers ask first and the prober spend the rest. The last
 * test works on the ration alone and passes the time in by hand.
 */
#include "platform/base/format.h"
#include "server/matchmaker/room_id_ration.h"
#include "transport/stage.h"

#include <cstring>

// A holder of the access key who probes the matchmaker for room ids, against the counselors and clients who share
// its address or have their own.

namespace velmo::test {
namespace {

using namespace transport;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t All = 2147483647;

MatchData RoomNamed(const std::string& roomId)
{
    return {{"RoomId", roomId}};
}

/// All that a caller can read from an answer.
struct Reading {
    bool success = false;
    std::vector<Match> matches;
    std::int64_t clientId = 0;
    MatchTicket ticket{};

    bool operator==(const Reading&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Reading.
void PrintTo(const Reading& reading, std::ostream* out)
{
    *out << (reading.success ? "success" : "failure") << " with " << reading.matches.size() << " matches";
}

class RoomProbe : public testing::Test {
protected:
    // Takes a machine that exists already, so that several connections can share one address.
    MatchParty& CallFrom(Network& machine)
    {
        MatchParty& caller = parties.emplace_back();
        caller.endpoint.emplace(machine, stage.matchmaker);
        return caller;
    }

    Network& MachineAt(const std::string& ip)
    {
        return *stage.machines.emplace_back(std::make_unique<MemoryNetwork>(stage.internet, ParseIpAddress(ip)));
    }

    Reading Read(MatchParty& caller, RequestId request)
    {
        const MatchmakerEvent answer = stage.AnswerTo(caller, request);
        return {answer.success, answer.matches, answer.clientId, answer.ticket};
    }

    Reading List(MatchParty& caller, const std::string& roomId)
    {
        return Read(caller, caller->List(0, All, RoomNamed(roomId)));
    }

    Match Create(MatchParty& caller, const std::string& roomId)
    {
        return Read(caller, caller->Create(5, RoomNamed(roomId))).matches.at(0);
    }

    Stage stage;
    // A list, because tests keep references and pointers to its elements while more are added.
    // Declared after the stage, so the connections go before the machines they run on.
    std::list<MatchParty> parties;
};

TEST_F(RoomProbe, ThousandsOfIdsFromManyConnectionsOfOneAddressLearnNothingAndHonestCallersAreServed)
{
    constexpr int Probed = 2000;
    constexpr int Connections = 50;
    Network& office = stage.NewMachine();
    Network& elsewhere = stage.NewMachine();

    // A counselor hosts and a client waits at the prober's address, and the same at another, before the probe.
    MatchParty& counselor = CallFrom(office);
    // The whole event is kept, as its ticket is needed again at the end.
    const MatchmakerEvent created = stage.AnswerTo(counselor, counselor->Create(5, RoomNamed("office room")));
    ASSERT_TRUE(created.success);
    const MatchId officeMatch = created.matches.at(0).id;
    MatchParty& waiting = CallFrom(office);
    // The room does not exist yet. Asking is still a success without matches, and it puts the id
    // among those that the office knows.
    EXPECT_EQ(List(waiting, "later room"), (Reading{.success = true}));
    MatchParty& otherCounselor = CallFrom(elsewhere);
    const MatchId otherMatch = Create(otherCounselor, "other room").id;
    MatchParty& otherWaiting = CallFrom(elsewhere);
    EXPECT_TRUE(List(otherWaiting, "other later room").success);

    // Rooms that the probe hits, one of them before its ration is spent.
    const std::set<int> open{5, 700, 1999};
    std::map<int, MatchId> openMatches;
    for (const int number : open)
        openMatches[number] = Create(CallFrom(stage.NewMachine()), Format("{}", number)).id;

    std::vector<MatchParty*> probers;
    while (probers.size() < Connections)
        probers.push_back(&CallFrom(office));
    // What is left of the address's ration after the two rooms above and a match of the prober's own.
    const MatchId probersMatch = Create(*probers[1], "the prober's own").id;
    // The three ids are "office room", "later room" and the prober's own match.
    const std::size_t ration = stage.matchmakerOptions.roomIdsPerAddress - 3;
    for (std::size_t number = 0; number < ration; ++number) {
        const Reading reading = List(*probers[0], Format("{}", number));
        EXPECT_TRUE(reading.success);
        // Of the open rooms only number 5 lies within the ration, so it alone is found in this
        // loop.
        EXPECT_EQ(reading.matches.size(), open.contains(static_cast<int>(number)) ? 1 : 0);
    }

    // Beyond the ration, at a pace that no connection's own ration on lists would refuse: lists, creations, a
    // creator's data naming an id, and joins of the match ids on either side of the real ones.
    std::vector<std::pair<MatchParty*, RequestId>> asked;
    // Requests that name an existing room are kept apart only so that a failure can tell the
    // number. The answer expected is the same.
    std::map<int, std::vector<std::pair<MatchParty*, RequestId>>> askedOpen;
    for (int number = static_cast<int>(ration); number < Probed; number += Connections) {
        for (int i = 0; i < Connections && number + i < Probed; ++i) {
            MatchParty& prober = *probers[i];
            const MatchData room = RoomNamed(Format("{}", number + i));
            auto& into = open.contains(number + i) ? askedOpen[number + i] : asked;
            // Each connection sends one list and one creation per round of 50 ids, and the second
            // one, which owns a match, also tries to rename it.
            into.emplace_back(&prober, prober->List(0, All, room));
            into.emplace_back(&prober, prober->Create(5, room));
            if (i == 1)
                into.emplace_back(&prober, prober->SetData(probersMatch, room));
        }
        stage.Wait(300ms);
    }
    // Three of these matches exist, and the last id lies a million above the office's. All four
    // answers must be alike, or joining would tell which matches are real.
    for (const MatchId match : {otherMatch, openMatches[700], openMatches[1999], officeMatch + 1'000'000})
        asked.emplace_back(probers[2], (*probers[2])->Join(match));
    for (auto& [prober, request] : asked)
        EXPECT_EQ(Read(*prober, request), Reading{});
    for (auto& [number, requests] : askedOpen) {
        for (auto& [prober, request] : requests)
            EXPECT_EQ(Read(*prober, request), Reading{}) << number;
    }
    EXPECT_EQ(List(*probers[3], "other room"), Reading{});
    // The ration belongs to the address, so a fresh connection gains nothing.
    EXPECT_EQ(List(CallFrom(office), "a room of somebody new at the office"), Reading{});

    // The counselor's heartbeat, its application started again, and the waiting client find their rooms.
    EXPECT_TRUE(Read(counselor, counselor->SetData(officeMatch, {{"PlayerCount", 2}})).success);
    MatchParty& restarted = CallFrom(office);
    // The id was counted when the counselor created the room, so a new connection from the same
    // address may still name it.
    EXPECT_EQ(List(restarted, "office room").matches.at(0).id, officeMatch);
    EXPECT_TRUE(Read(restarted, restarted->Create(5, RoomNamed("office room"), created.ticket)).success);
    const Match later = Create(CallFrom(elsewhere), "later room");
    // The room was opened only after the ration was spent. The client sees it because it had asked
    // for the id before.
    EXPECT_THAT(List(waiting, "later room").matches, ElementsAre(later));
    EXPECT_TRUE(Read(waiting, waiting->Join(later.id)).success);

    // And so do those of the other address, and anybody who asks from a third.
    EXPECT_TRUE(Read(otherCounselor, otherCounselor->SetData(otherMatch, {{"PlayerCount", 3}})).success);
    const Match otherLater = Create(CallFrom(stage.NewMachine()), "other later room");
    EXPECT_THAT(List(otherWaiting, "other later room").matches, ElementsAre(otherLater));
    MatchParty& third = CallFrom(stage.NewMachine());
    EXPECT_EQ(List(third, "other room").matches.at(0).id, otherMatch);
    // The room that the prober was refused is open to an address with a ration of its own.
    EXPECT_EQ(List(third, "1999").matches.at(0).id, openMatches[1999]);
    // Going beyond the ration costs the answers but not the connection, neither for the prober nor
    // for those who share its address.
    for (MatchParty& party : parties)
        EXPECT_FALSE(party.Has(OnMatchmaker::Lost));
}

TEST_F(RoomProbe, AnAddressMayAskAboutNewIdsAnHourAfterItLastAskedAndKeepsThoseOfItsMatches)
{
    stage.matchmakerOptions.roomIdsPerAddress = 3;
    stage.StartMatchmaker();
    Network& office = stage.NewMachine();
    MatchParty& counselor = CallFrom(office);
    const Match own = Create(counselor, "own");
    MatchParty& prober = CallFrom(office);
    EXPECT_TRUE(List(prober, "a").success);
    EXPECT_TRUE(List(prober, "b").success);
    // "own", "a" and "b" have filled the ration of three.
    EXPECT_FALSE(List(prober, "c").success);

    stage.Wait(30min);
    // Asking again renews "a", which therefore outlives "b" in the next step.
    EXPECT_TRUE(List(prober, "a").success);
    // Now "b" was last asked for Memory and a minute ago and makes room for "c", while "a" is 29
    // minutes short of running out. "own" stays because its match does, so the three places are
    // taken again and "d" is refused.
    stage.Wait(server::RoomIdRation::Memory - 30min + 1min);
    EXPECT_TRUE(List(prober, "c").success);
    EXPECT_FALSE(List(prober, "d").success);
    EXPECT_THAT(List(CallFrom(office), "own").matches, ElementsAre(own));
}

TEST_F(RoomProbe, AnIPv6NetworkOfSixtyFourBitsIsOneAddress)
{
    stage.matchmakerOptions.roomIdsPerAddress = 2;
    stage.matchmakerOptions.maxMatchesPerAddress = 1;
    stage.StartMatchmaker();
    MatchParty& prober = CallFrom(MachineAt("2001:db8:0:1::1"));
    // Shares the first four groups, which are 64 bits, with the prober. The third machine differs
    // in the fourth group.
    MatchParty& neighbour = CallFrom(MachineAt("2001:db8:0:1:ffff::2"));
    MatchParty& outside = CallFrom(MachineAt("2001:db8:0:2::1"));

    EXPECT_TRUE(Read(prober, prober->Create(5, RoomNamed("a"))).success);
    EXPECT_TRUE(List(prober, "b").success);
    EXPECT_FALSE(List(neighbour, "c").success);
    // The id "b" is already known to this network, so the ration cannot be the reason for the
    // refusal; the limit on matches is.
    EXPECT_FALSE(Read(neighbour, neighbour->Create(5, RoomNamed("b"))).success) << "the network's one match";
    EXPECT_TRUE(List(outside, "c").success);
    EXPECT_TRUE(Read(outside, outside->Create(5, RoomNamed("c"))).success);
}

TEST(RoomIdCount, KeepsRecordsForAFixedNumberOfAddressesAndRefusesTheNewIdsOfOthersUntilTheyRunOut)
{
    server::RoomIdRation ration(2);
    const Time start{};
    const auto address = [](std::size_t number) {
        IpAddress ip{};
        // Writes the number into the leading bytes, so that different numbers give different
        // addresses. On a 64-bit platform that is the first 64 bits.
        std::memcpy(ip.data(), &number, sizeof number);
        return ip;
    };
    for (std::size_t number = 0; number < server::RoomIdRation::MaxAddresses; ++number)
        ASSERT_TRUE(ration.Admits(address(number), "a", start));
    const IpAddress newcomer = address(server::RoomIdRation::MaxAddresses);
    // The newcomer has asked for nothing yet, but there is no record left to count it in. Address
    // 7 has one and may use the second place of its ration.
    EXPECT_FALSE(ration.Admits(newcomer, "a", start + 1min));
    EXPECT_TRUE(ration.Admits(address(7), "b", start + 1min));
    EXPECT_TRUE(ration.Knows(address(7), "a", start + 1min));

    // Drops what was last asked for at the start. Address 7 keeps its record through "b", asked
    // for a minute later, while address 8 loses its only id and makes room for the newcomer.
    ration.Expire(start + server::RoomIdRation::Memory);
    EXPECT_TRUE(ration.Admits(newcomer, "a", start + server::RoomIdRation::Memory));
    EXPECT_TRUE(ration.Knows(address(7), "b", start + server::RoomIdRation::Memory));
    EXPECT_FALSE(ration.Knows(address(8), "a", start + server::RoomIdRation::Memory));
}

} // namespace
} // namespace velmo::test

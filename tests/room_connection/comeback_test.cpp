/*
 * Ends a hosting counselor's application in one of three ways, starts a second one on the same
 * storage and expects it to host again within 5 s, and a client to be in the room within 15 s
 * after that. Each Ending is a test parameter whose function does the damage to the first
 * application. That application stays in the simulation beside its successor, so the new host has
 * to cope with whatever the old one left behind.
 */
#include "platform/system/json_record.h"
#include "room_connection/room_fixture.h"

namespace velmo::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// How the counselor's first application ends.
struct Ending {
    std::string name;
    std::function<void(SimulatedApp&)> apply;
    /// The client can get in from the gap. A host whose main thread alone stands still still welcomes it.
    bool clientInTheGap = true;
};

// GoogleTest finds this by the parameter's type and prints the name in its messages instead of the
// raw bytes.
void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class Comeback : public RoomFixture, public testing::WithParamInterface<Ending> { };

TEST_P(Comeback, TheCounselorHostsAgainAtOnceAndAClientFromTheGapGetsIn)
{
    SimulatedApp& first = EnterRoom(sim, "counselor");
    // The second application has to start from the same saved data, which includes the claim on
    // the room.
    const std::shared_ptr<UserStorage> storage = first.storage;
    const double ended = sim.clock->Elapsed();
    GetParam().apply(first);
    sim.Run(1);
    SimulatedApp& client = AtEntryPanel("client1");
    // With a dead host the client presses while nobody answers. A host that is merely hung would
    // still let it into the old room, so in that case the client presses after the counselor is
    // back.
    if (GetParam().clientInTheGap)
        PressEnter(client, "client1");
    sim.Run(1);

    SimulatedApp& again = AtEntryPanel("counselor", {.storage = storage});
    const double pressed = sim.clock->Elapsed();
    PressEnter(again, "counselor");
    ASSERT_TRUE(sim.RunUntil([&] { return HasEntered(again); }, 5)) << again.Dialog();
    RecordProperty("SecondsToHostAgain", Format("{:.2f}", sim.clock->Elapsed() - pressed));
    EXPECT_EQ(Matches().at(0).Text(MatchKeyHostAddress), sim.servers.relayMachine.Host());

    if (!GetParam().clientInTheGap)
        PressEnter(client, "client1");
    EXPECT_TRUE(sim.RunUntil([&] { return HasEntered(client); }, 15)) << client.Dialog();
    RecordProperty("SecondsFromTheEndToTheClientInTheRoom", Format("{:.2f}", sim.clock->Elapsed() - ended));
    EXPECT_THAT(NickNames(again), ElementsAre("client1", "counselor"));
    sim.Run(3);
    EXPECT_EQ(again.Dialog(), "");
    EXPECT_EQ(client.Dialog(), "");
    EXPECT_THAT(Notices(again, "waiting.php", "reason"), IsEmpty());
    // The client may report that it waits for a room, but not that it ran into the dead host's
    // match and failed there.
    EXPECT_THAT(Notices(client, "waiting.php", "reason"), Not(Contains(HasSubstr("InvalidRoom"))));

    // What proves the room is the user's own and stays out of every log.
    const auto kept = JsonRecord::Parse(AsText(ReadFile(storage->dataFolder / "room-claim.json")));
    const std::string ticket = kept.value().Get<std::string>("ticket");
    ASSERT_EQ(ticket.size(), 32U);
    for (SimulatedApp* app : {&first, &again})
        EXPECT_THAT(app->log, Each(Not(HasSubstr(ticket))));
}

INSTANTIATE_TEST_SUITE_P(Endings, Comeback,
                         testing::Values(Ending{"Killed", [](SimulatedApp& app) { app.network->Crash(); }},
                                         Ending{"FrozenWithItsLinksOpen",
                                                [](SimulatedApp& app) {
                                                    app.frozen = true;
                                                    // An hour is far longer than the test runs, so the
                                                    // links stay open and silent to its end.
                                                    app.network->Stall(std::chrono::hours(1));
                                                }},
                                         Ending{"HungWhileItsSocketsGoOn", [](SimulatedApp& app) { app.frozen = true; },
                                                false}),
                         [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

} // namespace
} // namespace velmo::test

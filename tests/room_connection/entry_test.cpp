/*
 * Plays the entry into the room from the press on the panel onwards and checks what the user sees,
 * what the web server and the matchmaker are told, and in which order the callbacks run. Watched
 * records an application's callbacks and dialogs, and Waiting builds on it to leave a client
 * behind the waiting dialog. Simulated time moves while sim runs, so faults are placed at set
 * moments between the runs. Watched applications of one test share the list order, so their
 * entries mix unless it is cleared.
 */
#include "room/chat/velmo_chat_manager.h"
#include "room_connection/room_fixture.h"

namespace velmo::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// A base of its own, so that it outlives the applications that write to it.
struct CallbackOrder {
    std::vector<std::string> order;
};

class Entry : protected CallbackOrder, public RoomFixture {
protected:
    /// An application at the entry panel, whose callbacks and dialogs go into `order`.
    SimulatedApp& Watched(const std::string& account, AppSetup setup = {})
    {
        SimulatedApp& app = AtEntryPanel(account, std::move(setup));
        RecordEntry(app, order);
        return app;
    }

    // This needs a room that nobody hosts yet; otherwise the client would get in instead of
    // waiting. On return, order already holds the "dialog" entry.
    SimulatedApp& Waiting(const std::string& account)
    {
        SimulatedApp& client = Watched(account);
        PressEnter(client, "Ren");
        EXPECT_TRUE(sim.RunUntil([&] { return client.Dialog() == WaitingDialog; }));
        return client;
    }
};

TEST_F(Entry, TheCounselorHostsAndEntersAgainWhenTheMatchExists)
{
    SimulatedApp& counselor = Watched("counselor");
    PressEnter(counselor, "Aoi");
    EXPECT_EQ(counselor.Text("EnterRoomButton"), "入室中...");
    // A press during the attempt has to change nothing. Another attempt would add its entries to
    // order.
    counselor.Click("EnterRoomButton");
    sim.Run(3);

    EXPECT_THAT(order, ElementsAre("ended", "entered", "chat", "ended", "entered"));
    // The counselor enters once as host and once more when the match exists, and each time the
    // server is told.
    EXPECT_THAT(Notices(counselor, "enter.php", "nickname"), ElementsAre("Aoi", "Aoi"));
    EXPECT_TRUE(counselor.Shows("CounselingRoom"));
    EXPECT_EQ(counselor.world.screen.sleepTimeout, SleepTimeout::Never);
    EXPECT_THAT(counselor.errors, IsEmpty());

    const Match match = Matches().at(0);
    EXPECT_EQ(match.Text(MatchKeyRoomId), counselor.Game().RoomId());
    EXPECT_EQ(match.Text(MatchKeyHostAddress), sim.servers.relayMachine.Host());
    // The clock starts at 14:00:00 and the run takes 3 s, so the last digit is left open.
    EXPECT_THAT(match.Text(MatchKeyCreatedAt).value(), testing::StartsWith("12/26/2026 14:00:0"));
    EXPECT_EQ(match.Integer(MatchKeyPlayerCount), 1);
}

TEST_F(Entry, AClientJoinsTheRoomThatItFinds)
{
    SimulatedApp& counselor = EnterRoom(sim, "counselor");
    SimulatedApp& client = Watched("client1");
    PressEnter(client, "Ren", "よろしく");
    sim.Run(2);

    EXPECT_THAT(order, ElementsAre("ended", "entered", "chat"));
    EXPECT_THAT(Notices(client, "enter.php", "comment"), ElementsAre("よろしく"));
    // Checked on both sides, since host and client each keep their own view of the players.
    for (SimulatedApp* app : {&counselor, &client}) {
        EXPECT_THAT(NickNames(*app), ElementsAre("Ren", "counselor"));
        EXPECT_EQ(VelmoPlayerManager::HostPlayer()->playerNickName.Value(), "counselor");
        EXPECT_THAT(app->errors, IsEmpty());
    }
}

TEST_F(Entry, AClientWaitsBehindOneDialogUntilTheCounselorArrives)
{
    SimulatedApp& client = Waiting("client1");
    // Ten more seconds of waiting must not pile up dialogs or notices: the whole wait is reported
    // once, as RoomNotFound.
    sim.Run(10);
    EXPECT_THAT(order, ElementsAre("dialog"));

    EnterRoom(sim, "counselor");
    sim.Run(2.5);
    EXPECT_THAT(order, ElementsAre("dialog", "ended", "entered", "chat"));
    EXPECT_EQ(client.Dialog(), "");
    EXPECT_THAT(Notices(client, "waiting.php", "reason"), ElementsAre("RoomNotFound"));
    EXPECT_THAT(Notices(client, "enter.php", "nickname"), ElementsAre("Ren"));
}

TEST_F(Entry, CancelEndsTheWaiting)
{
    SimulatedApp& client = Waiting("client1");
    EXPECT_EQ(client.Text("OkButton"), "キャンセル");
    client.Click("OkButton");
    // The counselor arrives after the cancel. A search that still ran would find the room within
    // the 5 s and add "entered" to order.
    EnterRoom(sim, "counselor");
    sim.Run(5);
    EXPECT_THAT(order, ElementsAre("dialog", "ended"));
    EXPECT_EQ(client.Text("EnterRoomButton"), "入室");
    EXPECT_EQ(client.Dialog(), "");
}

TEST_F(Entry, ACommentIsKeptOnlyForWhoWroteIt)
{
    SimulatedApp& app = AtEntryPanel("client1");
    app.Type("CommentField", "眠れません");
    // The same application logs in twice more: as client1 it still has the comment, as client2 it
    // must not show it.
    for (const auto& [account, comment] : {std::pair("client1", "眠れません"), std::pair("client2", "")}) {
        app.Click("LoginIndicator");
        ReachEntryPanel(app, account);
        EXPECT_EQ(app.Text("CommentField"), comment);
    }
}

TEST_F(Entry, ASlowConnectionIsNotRestartedAndCancelStopsIt)
{
    SimulatedApp& patient = Waiting("client1");
    SimulatedApp& impatient = Waiting("client2");
    SimulatedApp& counselor = EnterRoom(sim, "counselor");
    // The host is silent for 7 s. After 6 s the clients are still connecting and one of them
    // cancels; the next 3 s reach past the silence, so the other one gets in.
    counselor.network->Stall(7s);
    sim.Run(6);
    ASSERT_TRUE(Network(impatient).IsClientActive());
    impatient.Click("OkButton");
    sim.Run(3);

    // Both clients use the name Ren, so a single Ren beside the counselor means that just one got
    // in.
    EXPECT_THAT(NickNames(counselor), ElementsAre("Ren", "counselor"));
    EXPECT_TRUE(HasEntered(patient));
    // One logged join shows that the slow connection was waited for and not begun anew.
    EXPECT_EQ(std::ranges::count(patient.log, "useJoinMatch"), 1);
    EXPECT_THAT(Notices(impatient, "enter.php", "nickname"), IsEmpty());
    EXPECT_EQ(impatient.Dialog(), "");
}

TEST_F(Entry, AFailureIsReportedInOrderForEachRole)
{
    struct Case {
        std::string account;
        std::vector<std::string> order;
        std::string dialog;
        std::string code;
    };
    // The counselor never enters a room that another application publishes, full or not.
    const std::vector<Case> cases{
        {"client1", {"ended", "dialog", "ended"}, FullDialog, "System:RoomIsFull"},
        {"counselor", {"dialog", "ended"}, HostedElsewhereDialog, "System:RoomHostedElsewhere"}};
    for (const Case& failure : cases) {
        SimulatedApp& app = Watched(failure.account);
        // One published match, full with 4 players, serves both cases, as publishers is empty only
        // in the first round.
        if (publishers.empty()) {
            ASSERT_TRUE(Publish(MatchOf(app, {{MatchKeyPlayerCount, 4}})));
        }
        // The previous case's application writes to the same list, so its entries are dropped
        // before the press.
        order.clear();
        PressEnter(app, "Ren");
        sim.Run(2);
        EXPECT_EQ(order, failure.order);
        EXPECT_EQ(app.Dialog(), failure.dialog);
        EXPECT_THAT(Notices(app, "waiting.php", "reason"), ElementsAre(failure.code));
        EXPECT_FALSE(Network(app).IsClientActive());
    }
}

// Each case presses first and is disturbed afterwards, then gets 13 s, which is longer than the 12
// s of silence that some cases set. The application and the match are removed after each case, so
// that neither reaches into the next.
TEST_F(Entry, EachFailureShowsItsReasonAndLeavesNothingRunning)
{
    struct Case {
        std::string name;
        std::string account;
        std::string text;
        std::string code;
        std::function<void(SimulatedApp&)> disturb;
    };
    const auto publishing = [this](const MatchData& changes) {
        // The changes are captured by copy, because the returned function is called after the
        // argument they came from is gone.
        return [=, this](SimulatedApp& app) { ASSERT_TRUE(Publish(MatchOf(app, changes))); };
    };
    // Port 65545 lies past the highest one, 65535, and would turn into 9 if it were cut to 16
    // bits; it has to fail as an invalid room instead. The case after it puts a number where the
    // address should be text.
    const std::vector<Case> cases{
        {"nobody listens", "client1", "ルームが無効", "System:InvalidRoom", publishing({})},
        {"port out of range", "client1", "ルームが無効", "System:InvalidRoom", publishing({{MatchKeyHostPort, 65545}})},
        {"address of the wrong kind", "client1", "ルームが無効", "System:InvalidRoom",
         publishing({{MatchKeyHostAddress, 1}})},
        {"the host says nothing", "client1", "ルームが無効", "System:InvalidRoom",
         [&](SimulatedApp& app) {
             // publishing returns a function, so it takes the second pair of parentheses to put
             // the match out.
             publishing({})(app);
             outsider.Stall(12s);
         }},
        {"entering fails on a missing object", "counselor", "ルームが無効", "System:InvalidRoom",
         [](SimulatedApp& app) { Room(app).OnEnteredRoom = [] { throw MissingObjectError(); }; }},
        {"disconnected while connecting", "client1", "タイムアウト", "System:Timeout",
         [&](SimulatedApp& app) {
             publishing({})(app);
             outsider.Stall(12s);
             // There has to be a connection before it can be dropped. The button is free again
             // right after the drop, although the timeout is reported later.
             ASSERT_TRUE(sim.RunUntil([&] { return Network(app).IsClientActive(); }));
             VelmoRoomManager::StopClientTest();
             EXPECT_EQ(app.Text("EnterRoomButton"), "入室");
         }},
        {"the matchmaker is lost", "counselor", "原因不明", "System:SystemError",
         [&](SimulatedApp&) {
             // Half a second gets the search under way before the matchmaker is started anew.
             sim.Run(0.5);
             sim.servers.StartMatchmaker();
         }},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.name);
        SimulatedApp& app = AtEntryPanel(failure.account);
        PressEnter(app, "Aoi");
        failure.disturb(app);
        sim.Run(13);
        EXPECT_EQ(app.Dialog(), "入室に失敗:\n" + failure.text);
        EXPECT_EQ(Notices(app, "waiting.php", "reason").back(), failure.code);
        EXPECT_EQ(app.Text("EnterRoomButton"), "入室");
        EXPECT_FALSE(Network(app).IsClientActive());
        sim.Remove(app);
        Unpublish();
    }
    // Holds for the cases together, also for the one whose callback throws while entering.
    EXPECT_THAT(sim.web->Notices("enter.php"), IsEmpty());
}

TEST_F(Entry, AFailureWhileWaitingReplacesTheDialogAndANewAttemptWorks)
{
    SimulatedApp& client = Waiting("client1");
    // 3 s offline turn the wait into a failure. The internet and the counselor then come back
    // without effect on the client, which needs a new press to get in.
    sim.web->online = false;
    sim.Run(3);
    sim.web->online = true;
    EnterRoom(sim, "counselor");
    sim.Run(3);
    EXPECT_EQ(client.Dialog(), "入室に失敗:\nインターネット接続がありません");

    client.Click("OkButton");
    client.Click("EnterRoomButton");
    EXPECT_TRUE(sim.RunUntil([&] { return HasEntered(client); }));
}

TEST_F(Entry, TheSearchTakesOnlyAUsableMatchEvenWhenJoiningItFails)
{
    SimulatedApp& counselor = EnterRoom(sim, "counselor");
    // Copied before the match is destroyed, because the last part publishes it again.
    const MatchData real = Matches().at(0).data;
    Room(counselor).DestroyMatchTest();

    MatchData withoutPort = MatchOf(counselor);
    withoutPort.erase(MatchKeyHostPort);
    // One match lacks the port, one has its date in another format and one is too old. 12/31/2025
    // is 360 days before the simulated 12/26/2026, yet as text it would sort after it, so the date
    // has to be understood and not compared as a string.
    const std::vector<MatchData> unusable{
        withoutPort,
        MatchOf(counselor, {{MatchKeyCreatedAt, "2026-12-26 15:00:00"}}),
        MatchOf(counselor, {{MatchKeyCreatedAt, "12/31/2025 15:00:00"}}),
    };
    SimulatedApp& client = AtEntryPanel("client1");
    for (const MatchData& data : unusable) {
        ASSERT_TRUE(Publish(data));
        // A match for another room lies beside each unusable one and must not be taken in its
        // place.
        ASSERT_TRUE(Publish(MatchOf(counselor, {{MatchKeyRoomId, "another room"}})));
        PressEnter(client, "Ren");
        EXPECT_TRUE(sim.RunUntil([&] { return client.Dialog() == WaitingDialog; }));
        client.Click("OkButton");
        Unpublish();
    }
    EXPECT_THAT(client.log, Not(Contains("useJoinMatch")));

    ASSERT_TRUE(Publish(real, 1));
    PressEnter(client, "Ren");
    EXPECT_TRUE(sim.RunUntil([&] { return HasEntered(client); }));
    // The join is logged as failed and the client is in the room all the same, so entering must
    // not depend on the join.
    EXPECT_THAT(client.log, Contains("JoinMatchに失敗 原因不明"));
}

TEST_F(Entry, AMatchCountsForExactlyOneDay)
{
    sim.Launch().Enter();
    const auto createdAt = [](const char* time) { return Match{.data = {{MatchKeyCreatedAt, time}}}; };
    // The simulated clock stands at 12/26/2026 14:00:00. A match made at that time the day before
    // is exactly 24 h old and still counts; one second more and it is dropped.
    EXPECT_EQ(SortMatchesByDate({createdAt("12/25/2026 14:00:00")}).size(), 1U);
    EXPECT_EQ(SortMatchesByDate({createdAt("12/25/2026 13:59:59")}).size(), 0U);
}

TEST_F(Entry, WithoutAMatchmakerTheCounselorHostsAfterTenTriesAndTheHeartbeatMakesTheMatch)
{
    sim.servers.StopMatchmaker();
    SimulatedApp& counselor = Watched("counselor");
    PressEnter(counselor, "Aoi");
    // Nothing may happen in the first 9.5 s, while the tries go on. By 11.5 s they are used up and
    // the counselor has to be hosting without a match.
    sim.Run(9.5);
    EXPECT_THAT(order, IsEmpty());
    sim.Run(2);
    EXPECT_THAT(order, ElementsAre("ended", "entered", "chat"));

    sim.servers.StartMatchmaker();
    // 32 s are enough for the heartbeat to come round and make the match. It must not let the
    // counselor enter a second time, so order stays as it was.
    sim.Run(32);
    EXPECT_EQ(Matches().at(0).Integer(MatchKeyPlayerCount), 1);
    EXPECT_THAT(order, ElementsAre("ended", "entered", "chat"));
    EnterRoom(sim, "client1");
}

TEST_F(Entry, OnlyDebugModeReportsAFailureToTheWebhook)
{
    const std::string webhook = "https://chat.test/hook";
    const auto debugSetup = [&](bool debugMode) {
        return AppSetup{.toml = Format("failureWebhook = '{}'\n[debug]\ndebugMode = {}\n", webhook, debugMode)};
    };
    // False comes first, so that the report from the second round is the last post when the checks
    // below read it.
    for (const bool debugMode : {false, true}) {
        SimulatedApp& client = AtEntryPanel("client1", debugSetup(debugMode));
        PressEnter(client, "Ren");
        sim.Run(4);
        ASSERT_EQ(sim.web->posts.back().url == webhook, debugMode);
    }
    EXPECT_EQ(sim.web->posts.back().contentType, "application/json; charset=UTF-8");
    const JsonRecord report = JsonRecord::Parse(sim.web->posts.back().body).value();
    const auto text = report.Get<std::string>("text");
    EXPECT_EQ(report.Get<std::string>("username"), "入室失敗通知 Velmo");
    EXPECT_THAT(text, HasSubstr("\nNickName: Ren\nErrorReason: RoomNotFound\nMatchList: No Match\nApp Name: Velmo\n"));
    EXPECT_THAT(text, HasSubstr("\nLocal IP: ?\n"));
    // Counting the line breaks fixes the length of the report, so a line added or lost shows up
    // here.
    EXPECT_EQ(std::ranges::count(text, '\n'), 24);

    // The report lists the room's own match only, since the matchmaker tells nothing of the others.
    ASSERT_TRUE(Publish({{MatchKeyRoomId, DemoRoom}, {"a", "x"}}));
    // The pattern below goes straight from the first match's last entry to the line after the
    // list, so it would not fit if this second match were listed too.
    ASSERT_TRUE(Publish({{MatchKeyRoomId, "another room"}, {"b", 2}}));
    PressEnter(AtEntryPanel("client2", debugSetup(true)), "Ren");
    sim.Run(4);
    EXPECT_THAT(JsonRecord::Parse(sim.web->posts.back().body)->Get<std::string>("text"),
                testing::ContainsRegex("MatchList: \n(-{10}\n){2}  ID: [0-9]+\n  Client ID: 0\n  Match Data:\n"
                                       "    Key: RoomId, Value: "
                                       + DemoRoom + "\n    Key: a, Value: x\n(-{10}\n){2}\nApp"));
}

} // namespace
} // namespace velmo::test

/*
 * Runs each Story as a parameterized test: an application is brought to the entry panel, its
 * callbacks are hooked to the list seen, the story's steps drive the simulation, and the finished
 * list and the last dialog are compared with what the story expects. Callbacks write to the list
 * by themselves, while states get there through Note, which Watch and WatchUntil call as simulated
 * time runs. A state that comes and goes while time passes outside these two can therefore go
 * unlisted.
 */
#include "room/chat/velmo_chat_manager.h"
#include "room_connection/room_fixture.h"

// Each story takes one application through the entry states as a user or the network would, and lists what the
// entry panel was told and which states it went through: "[name]" is a state that lasted into the next frame,
// "ended" and "entered" are the controller's two callbacks, "chat" the chat's connection and "dialog" a dialog shown.
// Between them the stories make every move that docs/room-entry.md draws.

namespace velmo::test {
namespace {

// Declared ahead because Steps names the fixture, Story holds a Steps, and the fixture in turn
// needs Story as its parameter type.
class EntryStates;
using Steps = std::function<void(EntryStates&, SimulatedApp&)>;

// The name also becomes the test's name, so it has to be unique and made of letters, digits or
// underscores. A story that leaves the dialog out expects none to be open at the end.
struct Story {
    std::string name;
    std::string account;
    Steps steps;
    std::vector<std::string> seen;
    std::string dialog;
};

void PrintTo(const Story& story, std::ostream* out)
{
    *out << story.name;
}

/// A base of its own, so that it outlives the applications that write to it.
struct Seen {
    std::vector<std::string> seen;
};

// Seen stands before RoomFixture because bases are destroyed in reverse order: the applications go
// first, while the list they write to still exists. The using declarations make the fixture's
// members public, since the steps are lambdas outside the class.
class EntryStates : public Seen, public RoomFixture, public testing::WithParamInterface<Story> {
public:
    using RoomFixture::Matches;
    using RoomFixture::Notices;
    using RoomFixture::outsider;
    using RoomFixture::publishers;
    using RoomFixture::sim;
    using RoomFixture::Unpublish;

    // The recording is hooked up once the panel is reached, so nothing from the way there is
    // listed.
    SimulatedApp& Watched(const std::string& account)
    {
        SimulatedApp& app = AtEntryPanel(account);
        RecordEntry(app, seen);
        return app;
    }

    /// The entry panel sets the callbacks each time that it is set up.
    void Record(SimulatedApp& app) { RecordEntryCallbacks(app, seen); }

    // Lists a state only when it differs from the last one noted. As last_ starts at idle, the
    // first idle goes unlisted. Clearing seen does not reset last_, so a state that lasts across a
    // clear is not listed again.
    void Note(SimulatedApp& app)
    {
        if (const std::string_view state = Room(app).EntryStateName(); state != last_) {
            last_ = state;
            seen.push_back(Format("[{}]", state));
        }
    }

    // The condition returns false whatever happens, so the run lasts the full time and Note looks
    // at the state on each check. Running out of time is the expected end, hence the ignored
    // result.
    void Watch(SimulatedApp& app, double seconds)
    {
        Note(app);
        (void)sim.RunUntil(
            [&] {
                Note(app);
                return false;
            },
            seconds);
    }

    // A failed ASSERT leaves only this function, so the steps of the story that called it would
    // still go on.
    void WatchUntil(SimulatedApp& app, std::string_view state)
    {
        Note(app);
        ASSERT_TRUE(sim.RunUntil([&] {
            Note(app);
            return last_ == state;
        }));
    }

    /// Publishes the room at an address where the outsider may or may not answer.
    void PublishElsewhere(SimulatedApp& app, const MatchData& changes = {}) { Publish(MatchOf(app, changes)); }

    // StopClientTest is static and takes no application, so Enter has to come first to settle
    // which one it acts on.
    void StopClient(SimulatedApp& app)
    {
        app.Enter();
        VelmoRoomManager::StopClientTest();
    }

    void StartClient(SimulatedApp& app)
    {
        app.Enter();
        VelmoRoomManager::StartClientTest();
    }

    // Plain seconds, so that a story can do sums with two readings.
    double Now() const { return std::chrono::duration<double>(sim.clock->Now().time_since_epoch()).count(); }

private:
    std::string last_ = "idle";
};

void Press(SimulatedApp& app)
{
    PressEnter(app, "Ren");
}

// The steps run after this function has returned, so they capture nothing of it by reference: the
// lists are copied into the stories and inRoom is captured by value.
std::vector<Story> Stories()
{
    using Fixture = EntryStates;
    const std::vector<std::string> enters{"[searching]", "[connecting]", "ended", "entered", "chat", "[in the room]"};
    /// A client whose host does not answer searches once more, and fails when it finds no other match.
    const std::vector<std::string> lookedAgain{"[searching]", "[connecting]", "ended", "[searching]",
                                               "ended",       "dialog",       "ended", "[idle]"};
    // The first list is taken by value because it is the one that grows: three entries followed by
    // the six of enters give nine.
    const auto then = [](std::vector<std::string> first, const std::vector<std::string>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    /// Gives the counselor.
    const auto inRoom = [](Fixture& t, SimulatedApp& app) -> SimulatedApp& {
        // The list is emptied once the client is in the room, so stories that begin here expect
        // only what follows, without "[in the room]".
        SimulatedApp& counselor = EnterRoom(t.sim, "counselor");
        Press(app);
        t.WatchUntil(app, "in the room");
        t.seen.clear();
        return counselor;
    };
    return {
        {"AClientFindsTheRoom", "client1",
         [](Fixture& t, SimulatedApp& app) {
             // The host has to be there before the press, or the client would end up waiting for
             // the room.
             EnterRoom(t.sim, "counselor");
             Press(app);
             t.Watch(app, 3);
         },
         enters},
        {"TheCounselorHostsAndEntersAgainOnceTheMatchExists",
         "counselor",
         [](Fixture& t, SimulatedApp& app) {
             // With nobody else hosting, the search leads to a host of its own. The second "ended"
             // and "entered" come with the match, without a change of state or another chat
             // connection.
             Press(app);
             t.Watch(app, 3);
         },
         {"[searching]", "[starting the host]", "ended", "entered", "chat", "[in the room]", "ended", "entered"}},
        {"AWaitingClientEntersOnceTheCounselorIsThere",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             // The client presses once. After 6 s alone it is behind the waiting dialog, and the
             // counselor's arrival has to be enough to bring it in.
             Press(app);
             t.Watch(app, 6);
             EnterRoom(t.sim, "counselor");
             t.Watch(app, 3);
         },
         {"[searching]", "dialog", "[waiting for the room]", "ended", "entered", "chat", "[in the room]"}},
        {"CancelEndsTheWaiting",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             Press(app);
             t.Watch(app, 3);
             // On the waiting dialog this button is the cancel. The 3 s that follow show that no
             // further search or dialog comes.
             app.Click("OkButton");
             t.Watch(app, 3);
         },
         {"[searching]", "dialog", "[waiting for the room]", "ended", "[idle]"}},
        {"AnotherFailureEndsTheWaiting",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             Press(app);
             t.Watch(app, 3);
             // The waiting client goes on looking, so it notices the lost internet, and the
             // failure's dialog takes the place of the waiting one.
             t.sim.web->online = false;
             t.Watch(app, 3);
         },
         {"[searching]", "dialog", "[waiting for the room]", "ended", "dialog", "ended", "[idle]"},
         "入室に失敗:\nインターネット接続がありません"},
        {"AClientFindsTheRoomFull",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             // A count of 4 in the match data is enough to turn the client away: the expected list
             // has no "[connecting]".
             t.PublishElsewhere(app, {{MatchKeyPlayerCount, 4}});
             Press(app);
             t.Watch(app, 3);
         },
         {"[searching]", "ended", "dialog", "ended", "[idle]"},
         FullDialog},
        {"TheCounselorFindsItsRoomHostedElsewhere",
         "counselor",
         [](Fixture& t, SimulatedApp& app) {
             // The match is for this counselor's room but names another host, so the search ends
             // without "[starting the host]".
             t.PublishElsewhere(app);
             Press(app);
             t.Watch(app, 3);
         },
         {"[searching]", "dialog", "ended", "[idle]"},
         HostedElsewhereDialog},
        {"ACounselorWhoLostTheRoomTakesItBack",
         "counselor",
         [](Fixture& t, SimulatedApp& app) {
             Press(app);
             ASSERT_TRUE(t.sim.RunUntil([&] { return HasEntered(app); }));
             // Silent long enough for the relay to let it go, while the matchmaker still keeps its room id for it.
             app.network->Stall(std::chrono::seconds(17));
             // Noted before the clear, so that last_ already holds the current state and the list
             // begins with what the silence brings about.
             t.Note(app);
             t.seen.clear();
             t.Watch(app, 17);
             app.Click("OkButton");
             ReachEntryPanel(app, "counselor");
             t.Record(app);
             Press(app);
             t.Watch(app, 5);
             EXPECT_THAT(app.log, testing::Not(testing::Contains(testing::HasSubstr("マッチを作成できなかった"))));
             EXPECT_EQ(t.Matches().at(0).Text(MatchKeyHostAddress), t.sim.servers.relayMachine.Host());
         },
         {"ended", "dialog", "ended", "[idle]", "[searching]", "[starting the host]", "ended", "entered", "chat",
          "[in the room]", "ended", "entered"}},
        {"ACounselorWarnedBeforeItsMatchExistsIsNotWarnedAgainThatVisit",
         "counselor",
         [](Fixture& t, SimulatedApp& app) {
             // The refresh's count goes on from this visit into the next, where it comes due at once.
             Press(app);
             ASSERT_TRUE(t.sim.RunUntil([&] { return HasEntered(app); }));
             t.Watch(app, 27);
             app.Game().LeaveCounSelingRoom();
             t.Watch(app, 2);
             ReachEntryPanel(app, "counselor");
             t.Record(app);
             t.seen.clear();
             // A slow relay holds up the match, so that the refresh is first to find a stranger's.
             t.sim.servers.relayMachine.SetLag(1500ms);
             Press(app);
             t.WatchUntil(app, "in the room");
             // The counselor is in the room while the lag still holds up its own match, so the
             // refresh meets the stranger's and gives the one warning.
             t.PublishElsewhere(app);
             t.Watch(app, 3);
             // With the stranger's match gone the counselor's own can be made, which brings the
             // late "ended" and "entered".
             t.Unpublish();
             app.Click("OkButton");
             t.Watch(app, 5);
             t.sim.servers.relayMachine.SetLag({});
             // After a restart the matchmaker has forgotten the match, and the stranger is quicker again.
             t.sim.servers.StopMatchmaker();
             t.Watch(app, 1);
             t.sim.servers.StartMatchmaker();
             t.PublishElsewhere(app);
             // 40 s give the refresh time to meet the stranger's match again. A second warning
             // would add a dialog to the list and another notice.
             t.Watch(app, 40);
             EXPECT_THAT(t.Notices(app, "waiting.php", "reason"), ElementsAre("System:RoomHostedElsewhere"));
         },
         {"[searching]", "[starting the host]", "ended", "entered", "chat", "[in the room]", "dialog", "ended",
          "entered"}},
        {"TheMatchmakerIsLostWhileSearching",
         "counselor",
         [](Fixture& t, SimulatedApp& app) {
             Press(app);
             t.Watch(app, 0.5);
             // Started anew half a second into the search, the matchmaker loses the application,
             // and the attempt ends with the text for an unknown cause.
             t.sim.servers.StartMatchmaker();
             t.Watch(app, 13);
         },
         {"[searching]", "dialog", "ended", "[idle]"},
         "入室に失敗:\n原因不明"},
        {"NobodyListensWhereTheMatchPoints", "client1",
         [](Fixture& t, SimulatedApp& app) {
             // Here the refusal comes quickly, so 3 s are enough for both searches. The silent
             // host of the next story needs 13 s.
             t.PublishElsewhere(app);
             Press(app);
             t.Watch(app, 3);
         },
         lookedAgain, "入室に失敗:\nルームが無効"},
        {"AHostThatNeverAnswersEndsTheAttempt", "client1",
         [](Fixture& t, SimulatedApp& app) {
             t.PublishElsewhere(app);
             // 20 s of silence outlast the 13 s watched, so it is the attempt's own limit of 10 s
             // that has to end it.
             t.outsider.Stall(std::chrono::seconds(20));
             Press(app);
             t.Watch(app, 13);
         },
         lookedAgain, "入室に失敗:\nルームが無効"},
        {"AConnectionThatDropsStillEndsTheAttemptWhenTheTimeIsUp", "client1",
         [](Fixture& t, SimulatedApp& app) {
             t.PublishElsewhere(app);
             t.outsider.Stall(std::chrono::seconds(20));
             Press(app);
             t.WatchUntil(app, "connecting");
             // The connection is dropped by hand, but the attempt's timer runs on and comes due
             // within the 11 s watched. Hence the dialog names the timeout and not the invalid
             // room.
             t.StopClient(app);
             t.Watch(app, 11);
         },
         lookedAgain, "入室に失敗:\nタイムアウト"},
        {"APressAfterADroppedConnectionIsNotEndedByItsTimer", "client1",
         [](Fixture& t, SimulatedApp& app) {
             // 8 s of silence keep the first attempt connecting and are over by the second press,
             // which then meets a host that answers.
             EnterRoom(t.sim, "counselor").network->Stall(std::chrono::seconds(8));
             Press(app);
             t.WatchUntil(app, "connecting");
             const double connectingSince = t.Now();
             t.StopClient(app);
             // Just before the dropped attempt's time would have been up.
             t.Watch(app, connectingSince + 9.95 - t.Now());
             // The new search is about 0.05 s old when the dropped attempt's 10 s are up. If that
             // timer ended it, the second half of the list would not come about.
             Press(app);
             t.Watch(app, 3);
         },
         then({"[searching]", "[connecting]", "ended"}, enters)},
        {"AClientStartedAgainIsSparedByTheTimerWhileItConnects",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             SimulatedApp& counselor = EnterRoom(t.sim, "counselor");
             Press(app);
             t.WatchUntil(app, "connecting");
             // Heard again only after the attempt's 10 s, the host lets the second start connect just after them.
             counselor.network->Stall(10500ms);
             t.StopClient(app);
             t.Watch(app, 3);
             // Started again after 3 s, the client is still connecting when the first attempt's 10
             // s run out. The timer has to leave it alone, so that it gets in once the host is
             // heard again at 10.5 s.
             t.StartClient(app);
             t.Watch(app, 10);
         },
         {"[searching]", "[connecting]", "ended", "ended", "entered", "chat", "[in the room]"}},
        {"WithoutInternetTheAttemptEnds",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             t.sim.web->online = false;
             Press(app);
             t.Watch(app, 2);
         },
         {"[searching]", "ended", "dialog", "ended", "[idle]"},
         "入室に失敗:\nインターネット接続がありません"},
        {"APressWhileSearchingChangesNothing",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             // Without a matchmaker the search stays open, so the second press meets it. The log
             // line counted below says that this press was dropped because an entry is already
             // under way.
             t.sim.servers.StopMatchmaker();
             Press(app);
             t.Watch(app, 1);
             app.Click("EnterRoomButton");
             t.Watch(app, 1);
             EXPECT_EQ(std::ranges::count(app.log, "既に入室処理中なのでキャンセル"), 1);
         },
         {"[searching]"}},
        {"ThePanelSetUpAgainLetsAPressStartAnotherSearch",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             t.sim.servers.StopMatchmaker();
             Press(app);
             t.Watch(app, 1);
             app.Click("AvatarSelectionIndicator");
             t.sim.Step();
             app.Click("DecideButton");
             t.sim.Step();
             app.Click("EnterRoomButton");
             t.Watch(app, 1);
             // Two searches in a row bear the same state name and show as one entry in the list,
             // so the log has to prove that the second press was taken.
             EXPECT_EQ(std::ranges::count(app.log, "TryEnterRoom"), 2);
             EXPECT_EQ(std::ranges::count(app.log, "既に入室処理中なのでキャンセル"), 0);
         },
         {"[searching]"}},
        {"APressAfterGoingBackToTheAvatarsStartsTheSearchAnew",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             t.sim.servers.StopMatchmaker();
             Press(app);
             t.Watch(app, 5);
             app.Click("AvatarSelectionIndicator");
             app.Click("DecideButton");
             Press(app);
             // The first search would give up on the matchmaker now, 10 s after it began; the second goes on.
             t.Watch(app, 7);
             // Written by hand to mark the time in the list. The second press came at 5 s and its
             // 10 s end at 15 s, within the last 5 s watched, so the dialog has to follow the
             // mark.
             t.seen.emplace_back("12 s");
             t.Watch(app, 5);
         },
         {"[searching]", "12 s", "dialog", "[waiting for the room]"},
         WaitingDialog},
        {"PuttingThePhoneAwayEndsTheSearch",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             t.sim.servers.StopMatchmaker();
             Press(app);
             t.Watch(app, 1);
             // Pausing the application has to end the search quietly, with no dialog in the list.
             app.world.SetPaused(true);
             t.Watch(app, 1);
         },
         {"[searching]", "ended", "[idle]"}},
        {"AFailureAmongTheEntryStepsEndsTheAttempt",
         "client1",
         [](Fixture& t, SimulatedApp& app) {
             EnterRoom(t.sim, "counselor");
             // This replaces the callback that Watched set, so it has to list "entered" itself
             // before it throws.
             Room(app).OnEnteredRoom = [&t] {
                 t.seen.emplace_back("entered");
                 throw MissingObjectError();
             };
             Press(app);
             t.Watch(app, 3);
         },
         {"[searching]", "[connecting]", "ended", "entered", "ended", "dialog", "ended", "ended", "[idle]"},
         "入室に失敗:\nルームが無効"},
        {"LeavingTheRoom",
         "client1",
         [inRoom](Fixture& t, SimulatedApp& app) {
             inRoom(t, app);
             app.Click("LeaveButton");
             // Two frames let the question come up before its button is clicked.
             t.sim.Step(2);
             app.Click("YesButton");
             t.Watch(app, 1);
         },
         {"dialog", "ended", "[idle]"}},
        {"LosingTheHost",
         "client1",
         [inRoom](Fixture& t, SimulatedApp& app) {
             // inRoom hands back the counselor, and the client has to notice its crash within 1 s.
             inRoom(t, app).network->Crash();
             t.Watch(app, 1);
         },
         {"ended", "dialog", "[idle]"},
         LogoutDialog},
        {"AFifthWhoSlipsInLeavesAgain", "client4",
         [](Fixture& t, SimulatedApp& app) {
             SimulatedApp& counselor = EnterRoom(t.sim, "counselor");
             for (const char* account : {"client1", "client2", "client3"})
                 EnterRoom(t.sim, account);
             // Four people are in the room but the match now says 3, so the count lets client4
             // through. It enters first and is sent away afterwards, which is why the list begins
             // with all of enters.
             counselor.Get<MatchmakingClient>().SetMatchData({{MatchKeyPlayerCount, 3}});
             Press(app);
             t.Watch(app, 5);
         },
         then(enters, {"ended", "dialog", "ended", "dialog", "ended", "[idle]"}), FullDialog},
    };
}

INSTANTIATE_TEST_SUITE_P(Stories, EntryStates, testing::ValuesIn(Stories()),
                         [](const testing::TestParamInfo<Story>& info) { return info.param.name; });

TEST_P(EntryStates, FollowTheirMoves)
{
    const Story& story = GetParam();
    SimulatedApp& app = Watched(story.account);
    story.steps(*this, app);
    // The whole list is compared in order, so an extra callback or state fails the story just as a
    // missing one does.
    EXPECT_EQ(seen, story.seen);
    EXPECT_EQ(app.Dialog(), story.dialog);
}

} // namespace
} // namespace velmo::test

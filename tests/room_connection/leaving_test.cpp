/*
 * Puts a counselor and two clients into one room, ends visits by choice, by kick, by replacement
 * or by a lost link, and checks what each side is left with. A test triggers the ending, runs the
 * simulated clock so that it can spread, and then calls ExpectLeft for those who are out and reads
 * the player list of those who remain. The later tests follow the exit notice through a failing
 * back-end and repeat a visit in the same run.
 */
#include "room/chat/velmo_chat_manager.h"
#include "room_connection/room_fixture.h"

#include <fstream>

namespace velmo::test {
namespace {

const std::string HostLeftDialog = "支援スタッフが相談室から退室したため\nログアウトされました";

enum class Way { Button, Pause, Quit };

// GoogleTest finds this overload by the enum's namespace and uses it to print the parameter. The
// names must stay in the order of the enumerators; one without a name makes at() throw.
void PrintTo(Way way, std::ostream* out)
{
    *out << std::array{"Button", "Pause", "Quit"}.at(static_cast<std::size_t>(way));
}

// Only starts the leaving; the caller has to run the simulation before it checks the result. The
// button asks for confirmation, hence the two steps before YesButton is clicked.
void Leave(Simulation& sim, SimulatedApp& app, Way way)
{
    switch (way) {
    case Way::Button:
        app.Click("LeaveButton");
        sim.Step(2);
        return app.Click("YesButton");
    case Way::Pause: return app.world.SetPaused(true);
    case Way::Quit: return app.world.RequestQuit();
    }
}

class Leaving : public RoomFixture {
protected:
    void ExpectLeft(SimulatedApp& app, const std::string& dialog)
    {
        SCOPED_TRACE(app.Game().UserId());
        EXPECT_EQ(app.Dialog(), dialog);
        EXPECT_FALSE(app.Shows("CounselingRoom"));
        EXPECT_FALSE(app.Game().LoggedIn());
        EXPECT_FALSE(Network(app).IsClientActive());
        EXPECT_THAT(NickNames(app), IsEmpty());
        EXPECT_FALSE(VelmoPlayerManager::LocalPlayer() || VelmoPlayerManager::HostPlayer());
        EXPECT_EQ(app.world.screen.sleepTimeout, SleepTimeout::SystemSetting);
        // Exactly one exit notice is demanded, so a missing one and a doubled one both fail. The
        // check therefore suits only the first leaving of an application.
        EXPECT_THAT(Notices(app, "exit.php", "room_id"), ElementsAre(app.Game().RoomId()));
    }

    // Members are initialised in the order of declaration, so the counselor opens the room before
    // the clients look for it.
    SimulatedApp& counselor = EnterRoom(sim, "counselor");
    SimulatedApp& first = EnterRoom(sim, "client1");
    SimulatedApp& second = EnterRoom(sim, "client2");
};

class LeavingOnPurpose : public Leaving, public testing::WithParamInterface<Way> {
protected:
    /// A pause is not a choice to leave, so its user is told.
    static std::string OwnDialog() { return GetParam() == Way::Pause ? LogoutDialog : ""; }
};

INSTANTIATE_TEST_SUITE_P(Ways, LeavingOnPurpose, testing::Values(Way::Button, Way::Pause, Way::Quit));

TEST_P(LeavingOnPurpose, TheHostTakesTheRoomWithIt)
{
    Leave(sim, counselor, GetParam());
    sim.Run(0.5);
    ExpectLeft(counselor, OwnDialog());
    ExpectLeft(first, HostLeftDialog);
    ExpectLeft(second, HostLeftDialog);
    EXPECT_THAT(Matches(), IsEmpty());
    // All three ways end the visit, but only Quit may end the application as well.
    EXPECT_EQ(counselor.world.HasQuit(), GetParam() == Way::Quit);
    EXPECT_THAT(counselor.errors, IsEmpty());
    EXPECT_THAT(first.errors, IsEmpty());
}

TEST_P(LeavingOnPurpose, AClientLeavesTheOthersInTheRoom)
{
    const Referable listener;
    std::vector<std::size_t> listSizes;
    Room(second).OnPlayerListUpdated.Subscribe(&listener, [&](const auto& list) { listSizes.push_back(list.size()); });
    EXPECT_EQ(Matches().at(0).Integer(MatchKeyPlayerCount), 3);
    sim.Run(3);
    // Recording starts right before the client leaves, so the level checked at the end comes from
    // what the counselor hears from then on.
    counselor.sound->StartRecording();

    Leave(sim, first, GetParam());
    sim.Run(0.5);
    ExpectLeft(first, OwnDialog());
    EXPECT_THAT(Notices(first, "exit.php", "chat"), ElementsAre(""));
    // One update with the two who remain, down from three; a second update for the same leaving
    // would fail here.
    EXPECT_THAT(listSizes, ElementsAre(2));
    EXPECT_THAT(NickNames(counselor), ElementsAre("client2", "counselor"));
    EXPECT_EQ(Matches().at(0).Integer(MatchKeyPlayerCount), 2);
    EXPECT_GT(std::ranges::max(counselor.sound->Played()), 0.01F);
}

TEST_F(Leaving, ASecondCopyOfAnAccountReplacesTheFirstButNeverTheHost)
{
    // Same account, other nickname: "again" in the list below tells which of the two copies
    // stayed.
    EnterRoom(sim, "client1", {.nickName = "again"});
    ExpectLeft(first, "同じユーザーIDでの入室を確認したため\nログアウトされました");
    // The counselor's second copy stays out of the room that the first one hosts.
    SimulatedApp& twin = AtEntryPanel("counselor");
    PressEnter(twin, "twin");
    sim.Run(3);
    EXPECT_EQ(twin.Dialog(), HostedElsewhereDialog);
    EXPECT_THAT(NickNames(second), ElementsAre("again", "client2", "counselor"));
    EXPECT_EQ(VelmoPlayerManager::HostPlayer()->playerNickName.Value(), "counselor");
}

TEST_F(Leaving, AFifthWhoSlipsInLeavesAgainAndSeesWhy)
{
    EnterRoom(sim, "client3");
    // Four are inside, but the published count is set back to 3, so the fifth sees a free place
    // and gets as far as the host, which has to turn it away. The count must be back at 4
    // afterwards.
    counselor.Get<MatchmakingClient>().SetMatchData({{MatchKeyPlayerCount, 3}});
    SimulatedApp& fifth = AtEntryPanel("client4");
    PressEnter(fifth, "Ren");
    sim.Run(5);
    ExpectLeft(fifth, FullDialog);
    EXPECT_THAT(fifth.errors, IsEmpty());
    EXPECT_THAT(Notices(fifth, "waiting.php", "reason"), ElementsAre("System:RoomIsFull"));
    EXPECT_THAT(NickNames(first), ElementsAre("client1", "client2", "client3", "counselor"));
    EXPECT_EQ(Matches().at(0).Integer(MatchKeyPlayerCount), 4);
}

TEST_F(Leaving, AnUnknownKickReasonShowsTheGeneralText)
{
    counselor.Enter();
    // The connection at index 1 is that of client1, and 77 is a reason for which the receiver has
    // no text of its own.
    VelmoRoomManager::KickPlayer(*VelmoPlayerManager::Of(*Network(counselor).Connections().at(1)), KickReason{77});
    sim.Run(0.5);
    ExpectLeft(first, "不明な理由でログアウトされました");
    EXPECT_EQ(second.Dialog(), "");
}

TEST_F(Leaving, ALostClientAndThenALostHostEndInTheLogoutDialog)
{
    // The stall outlasts the 17 seconds that are run, so the link cannot recover before the
    // silence is noticed on both sides.
    first.network->Stall(1min);
    sim.Run(17);
    ExpectLeft(first, LogoutDialog);
    EXPECT_THAT(NickNames(second), ElementsAre("client2", "counselor"));

    counselor.network->Crash();
    sim.Run(1);
    ExpectLeft(second, LogoutDialog);
    EXPECT_THAT(Matches(), IsEmpty());
}

TEST_F(Leaving, LosingTheRelayEndsTheVisitForAll)
{
    // The matchmaker stays up, so the match list can still be read and must be empty because the
    // room has ended.
    sim.servers.StopRelay();
    sim.Run(1);
    for (SimulatedApp* app : {&counselor, &first, &second})
        ExpectLeft(*app, LogoutDialog);
    EXPECT_THAT(Matches(), IsEmpty());
}

/// The exit notices that one application has tried to send.
std::ptrdiff_t ExitPosts(const Simulation& sim, SimulatedApp& app)
{
    // Counts requests whatever their answer was, unlike Notices, which stays empty while the
    // back-end fails. The user id keeps out the notices of the other applications.
    return std::ranges::count_if(sim.web->posts, [&](const MemoryWeb::Request& post) {
        const std::optional<JsonRecord> notice = JsonRecord::Parse(post.body);
        return post.url.ends_with("exit.php") && notice && notice->Get<std::string>("user_id") == app.Game().UserId();
    });
}

/// Everything that the application has written into its data folder.
std::string WrittenToDisk(SimulatedApp& app)
{
    // Contents are joined in no fixed order, which is enough to search them for a text; file names
    // are not included.
    std::string written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app.storage->dataFolder.GetPath())) {
        if (entry.is_regular_file())
            written += (std::stringstream() << std::ifstream(entry.path()).rdbuf()).str();
    }
    return written;
}

TEST_F(Leaving, AnExitNoticeThatFailsIsTriedAgainMoreSlowlyUntilItArrivesAndTheCounselorIsTold)
{
    first.Get<VelmoChatManager>().SendTextMessage("大事な話", false, {});
    sim.Run(0.5);
    const auto exitPosts = [&] { return ExitPosts(sim, counselor); };
    // Set before the leaving, so that the very first attempt fails too.
    sim.web->forcedAnswer = HttpResponse{"HTTP status 500", {}};
    Leave(sim, counselor, Way::Button);
    sim.Run(1);
    EXPECT_EQ(counselor.Dialog(),
              "相談の記録をまだ送信できていません。\n自動で送信を続けていますので、このままお待ちください");
    counselor.Click("OkButton");

    // Tried at once, then after pauses of 2, 4, 8 and 16 seconds.
    std::vector<std::ptrdiff_t> attempts;
    for (int second = 1; second <= 31; ++second) {
        sim.Run(1);
        attempts.push_back(exitPosts());
    }
    // One second has run before the loop, so index i is counted i + 2 seconds after the leaving.
    // Attempts near seconds 0, 2, 6, 14 and 30 therefore show up by indexes 0, 1, 5, 13 and 29.
    EXPECT_EQ(attempts.at(0), 1);
    EXPECT_EQ(attempts.at(1), 2);
    EXPECT_EQ(attempts.at(5), 3);
    EXPECT_EQ(attempts.at(13), 4);
    EXPECT_EQ(attempts.at(29), 5);
    EXPECT_THAT(sim.web->Notices("exit.php"), IsEmpty());

    // Even a back-end that takes it but says it could not keep it has not got it.
    sim.web->forcedAnswer = HttpResponse{"", R"({"success": false})"};
    // The next pause is 32 seconds, which puts the sixth attempt near second 62; this run ends at
    // 64.
    sim.Run(32);
    EXPECT_EQ(exitPosts(), 6);
    sim.web->forcedAnswer.reset();
    // After a pause of a minute the seventh attempt falls near second 122, and the run ends at
    // 128, too early for an eighth.
    sim.Run(64);
    EXPECT_EQ(exitPosts(), 7) << "and the pause stays at a minute";
    EXPECT_THAT(Notices(counselor, "exit.php", "chat"), ElementsAre("client1:大事な話\n"));
    EXPECT_EQ(counselor.Dialog(), "相談の記録を送信しました");
    sim.Run(300);
    EXPECT_EQ(exitPosts(), 7);
    // The chat text waits for its delivery in memory only and must not reach the data folder.
    EXPECT_EQ(WrittenToDisk(counselor).find("大事な話"), std::string::npos);
}

TEST_F(Leaving, QuittingWithTheBackEndDownTriesTheNoticeToTheEndAndThenEnds)
{
    sim.web->forcedAnswer = HttpResponse{"HTTP status 503", {}};
    Leave(sim, counselor, Way::Quit);
    // With the usual pauses of 2 and 4 seconds, only the attempts at 0 and 2 would fit into these
    // five seconds. Four or more show that quitting shortens them.
    sim.Run(5);
    EXPECT_TRUE(counselor.world.HasQuit());
    // The pauses give way to the little time that is left.
    EXPECT_GE(ExitPosts(sim, counselor), 4);
}

TEST_F(Leaving, ASecondVisitInTheSameRunWorksLikeTheFirst)
{
    Leave(sim, counselor, Way::Button);
    sim.Run(0.5);
    // The counselor goes first, since client2 needs an open room to enter. client1 stays out,
    // which makes the player count 2 below.
    for (const auto& [app, account] : {std::pair{&counselor, "counselor"}, {&second, "client2"}}) {
        ReachEntryPanel(*app, account);
        // The nickname of the first visit is still in the field, so nothing is typed before
        // entering.
        EXPECT_EQ(app->Text("NickNameField"), account);
        app->Click("EnterRoomButton");
        ASSERT_TRUE(sim.RunUntil([app = app] { return HasEntered(*app); }));
    }
    sim.Run(2);
    EXPECT_THAT(NickNames(second), ElementsAre("client2", "counselor"));
    EXPECT_EQ(Matches().at(0).Integer(MatchKeyPlayerCount), 2);
    EXPECT_THAT(counselor.errors, IsEmpty());
    EXPECT_THAT(second.errors, IsEmpty());

    // Having been told a reason last time must not hide this time's dialog.
    second.network->Break();
    sim.Run(0.5);
    EXPECT_EQ(second.Dialog(), LogoutDialog);
}

} // namespace
} // namespace velmo::test

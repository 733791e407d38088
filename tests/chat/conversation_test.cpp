/*
 * Follows whole conversations through simulated apps in one room, from the typed line to the
 * bubbles of each person and the log in the exit notice. Public lines also reach those who enter
 * later, while a private line reaches its sender, its recipient and the log. Further tests cover a
 * return under a new name, an entry while others write, the emptying of the log between visits,
 * its export to a file, and what the verbose log may hold. The last one builds its own Simulation,
 * since its apps must log verbosely before they enter.
 */
#include "chat/chat_fixture.h"
#include "room/connection/velmo_room_manager.h"

namespace velmo::test {
namespace {

using Conversation = ChatFixture;

TEST_F(Conversation, EachSeesWhatIsMeantForThemAndTheExitNoticeHoldsItAll)
{
    // The comment given at entry goes out as a first private line to the counselor.
    SimulatedApp& aki = Join("client1", {.nickName = "あき", .comment = "緊張しています"});
    SimulatedApp& ren = Join("client2", {.nickName = "れん", .setup = {.scene = "mobile"}});
    Say(counselor, "こんにちは");
    // An empty field sends nothing, as the lists below show.
    Say(ren, "");
    Say(ren, "よろしくお願いします。今日は聞くだけにします🙂");
    aki.Click("PrivateToggle");
    Say(aki, "内緒の話");
    // Entry 0 is everybody, so 1 is あき, the first client to come.
    SendTargets(counselor).Choose(1);
    Say(counselor, "大丈夫です");
    SimulatedApp& newcomer = Join("client3", {.nickName = "そら"});

    const std::string greeting = "先生:こんにちは";
    const std::string answer = "れん:よろしくお願いします。今日は聞くだけにします🙂";
    EXPECT_THAT(Bubbles(counselor),
                ElementsAre("あき:緊張しています (先生に送信)", "> " + greeting, answer, "あき:内緒の話 (先生に送信)",
                            "> 先生:大丈夫です (あきに送信)"));
    EXPECT_THAT(Bubbles(aki),
                ElementsAre("> あき:緊張しています (先生に送信)", greeting, answer, "> あき:内緒の話 (先生に送信)",
                            "先生:大丈夫です (あきに送信)"));
    EXPECT_THAT(Bubbles(ren), ElementsAre(greeting, "> " + answer));
    EXPECT_THAT(Bubbles(newcomer), ElementsAre(greeting, answer));
    EXPECT_EQ(aki.Text("ChatField"), "");

    Leave(counselor);
    // Each of the four apps sends a notice, but a single one carries the log.
    EXPECT_EQ(sim.web->Notices("exit.php").size(), 4);
    EXPECT_THAT(ReportedLogs(),
                ElementsAre("あき:緊張しています\n" + greeting + "\n" + answer + "\nあき:内緒の話\n先生:大丈夫です\n"));
    for (SimulatedApp* app : {&counselor, &aki, &ren, &newcomer}) {
        EXPECT_THAT(Bubbles(*app), IsEmpty());
        EXPECT_THAT(app->errors, IsEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(counselor.storage->dataFolder / "ChatLog"));
}

TEST_F(Conversation, OneWhoReturnsGetsTheOwnPrivateLinesBackMarkedAndEveryLineUnderTheNameItWasSaidUnder)
{
    SimulatedApp& aki = Join("client1", {.nickName = "あき", .comment = "ひとこと"});
    SimulatedApp& ren = Join("client2", {.nickName = "れん"});
    Say(ren, "お先に");
    SendTargets(counselor).Choose(1);
    Say(counselor, "お返事");
    Leave(ren);
    Leave(aki);

    Return(aki, "client1", "あき2");
    aki.Click("ChatButton");
    Settle();
    // The old line keeps the sender's name あき, while the mark names the recipient as あき2, the name
    // now in use. The answer finds its way back because the account, and not the nick name, tells
    // who returns.
    EXPECT_THAT(Bubbles(aki), ElementsAre("> あき:ひとこと (先生に送信)", "れん:お先に", "先生:お返事 (あき2に送信)"));
}

TEST_F(Conversation, ANewcomerGetsEveryLineOnceAndInOrderWhileOthersWriteInEveryFrame)
{
    SimulatedApp& aki = Join("client1", {.nickName = "あき"});
    SimulatedApp& newcomer = sim.Launch();
    ReachEntryPanel(newcomer, "client2");
    PressEnter(newcomer, "れん");
    int lines = 0;
    // The condition itself writes, two lines each time it is asked, so that lines keep coming
    // around the moment when the newcomer is replayed the log. Say would not do, as it lets 0.3
    // seconds pass after each line.
    ASSERT_TRUE(sim.RunUntil([&] {
        for (SimulatedApp* writer : {&counselor, &aki}) {
            writer->Type("ChatField", std::to_string(++lines));
            writer->Click("SendChatButton");
        }
        return HasEntered(newcomer);
    }));
    Settle();
    newcomer.Click("ChatButton");

    std::vector<std::string> expected = Bubbles(counselor);
    ASSERT_EQ(expected.size(), lines);
    // The counselor's own lines bear the mark there, but not at the newcomer's.
    for (std::string& line : expected)
        line = ReplaceAll(line, "> ", "");
    EXPECT_EQ(Bubbles(newcomer), expected);
}

TEST_F(Conversation, TheLogIsEmptiedOncePerVisit)
{
    Say(counselor, "前の回");
    Leave(counselor);
    Return(counselor, "counselor", "先生");
    Leave(counselor);

    // With a slow line the room is there well before its match, whose creation makes the host enter again.
    ReachEntryPanel(counselor, "counselor");
    counselor.network->SetLag(std::chrono::milliseconds(200));
    PressEnter(counselor, "先生");
    ASSERT_TRUE(sim.RunUntil(
        [&] { return counselor.Shows("CounselingRoom") && !VelmoRoomManager::LocalPlayerNickName().empty(); }));
    counselor.Click("ChatButton");
    Say(counselor, "早めの一言");
    // Makes sure that the line was said before the entry was complete, or the test would not show
    // that the second entry keeps it.
    ASSERT_FALSE(HasEntered(counselor));
    ASSERT_TRUE(sim.RunUntil([&] { return HasEntered(counselor); }));
    Leave(counselor);

    EXPECT_THAT(ReportedLogs(), ElementsAre("先生:前の回\n", "チャットなし", "先生:早めの一言\n"));
}

TEST_F(Conversation, TheLogIsExportedOnRequestAndAFailedExportStopsNothing)
{
    const AppSetup exporting{.toml = "[debug]\ndebugChatExportOnDisconnected = true\n"};
    SimulatedApp& aki = Join("client1", {.nickName = "あき", .setup = exporting});
    Say(aki, "記録");
    Leave(aki);
    const Path folder = aki.storage->dataFolder / "ChatLog";
    const Path file = std::filesystem::directory_iterator(folder)->path();
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("[0-9]{8}_[0-9]{6}\\.txt"));
    EXPECT_EQ(AsText(ReadFile(file)), "あき(" + aki.Game().UserId() + "):記録\n");

    std::filesystem::remove_all(folder);
    // A plain file in the folder's place makes the export fail.
    WriteFileAtomically(folder, {});
    Return(aki, "client1", "あき");
    Leave(aki);
    EXPECT_THAT(aki.errors, ElementsAre(testing::HasSubstr("not exported")));
    EXPECT_EQ(sim.web->Notices("exit.php").size(), 2);
}

TEST(ChatPrivacy, TheVerboseLogHoldsNoLineNickNameOrCommentOfAnybody)
{
    // Every word that the users type holds 秘, which no text of the application does.
    Simulation sim;
    const auto enter = [&](const std::string& account, const std::string& nickName, const std::string& comment) {
        SimulatedApp& app = sim.Launch();
        // Set before the entry, so that the steps that handle the nick name and the comment log
        // verbosely too.
        app.world.log.verbose = true;
        ReachEntryPanel(app, account);
        PressEnter(app, nickName, comment);
        EXPECT_TRUE(sim.RunUntil([&] { return HasEntered(app); }));
        sim.Run(0.3);
        app.Click("ChatButton");
        sim.Run(0.3);
        return &app;
    };
    const auto say = [&](SimulatedApp* app, const std::string& text) {
        app->Type("ChatField", text);
        app->Click("SendChatButton");
        sim.Run(0.3);
    };
    SimulatedApp* counselor = enter("counselor", "秘先生", "");
    SimulatedApp* aki = enter("client1", "秘あき", "秘密のひとこと");
    // The same nick name again, so that the handling of a taken name is covered as well.
    SimulatedApp* ren = enter("client2", "秘あき", "");
    say(counselor, "秘密の話");
    say(ren, "秘めた返事");
    aki->Click("PrivateToggle");
    say(aki, "秘密の相談");
    ASSERT_THAT(Bubbles(*counselor), testing::SizeIs(4));
    counselor->Click("LeaveButton");
    sim.Run(0.3);
    counselor->Click("YesButton");
    sim.Run(1);
    ASSERT_THAT(sim.web->Notices("exit.php"), testing::SizeIs(3));

    for (const SimulatedApp* app : {counselor, aki, ren}) {
        // Without this, an empty log would pass the next check.
        EXPECT_THAT(app->log, testing::Contains(testing::HasSubstr("テキストメッセージ送信"))) << "it was verbose";
        EXPECT_THAT(app->log, testing::Each(testing::Not(testing::HasSubstr("秘"))));
    }
}

} // namespace
} // namespace velmo::test

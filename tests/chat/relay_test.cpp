/*
 * Checks what the host passes on when a client does not behave as the application does. A
 * RogueClient sends commands with fields of its choice, beside a counselor and あき who use
 * simulated apps. It is sent lines once it has given a user id, and can write only once it has a
 * nick name too. The tests then look at the bytes it received, at the bubbles of the others and at
 * the log that is reported when the counselor leaves.
 */
#include "chat/chat_fixture.h"
#include "platform/audio/scene/voice_comms.h"
#include "room/chat/velmo_player_text_chat_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "simulation/rogue_client.h"

#include <optional>

namespace velmo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Relay : public ChatFixture {
protected:
    void Introduce()
    {
        constexpr std::uint32_t setNickName = 1;
        rogue.Introduce("rogue");
        rogue.Command<VelmoPlayerManager>(setNickName, NullableString("ならず者"));
    }

    // Writes the line as given, so a test can leave out or falsify any field.
    void Send(const std::optional<MessageInfo>& line, const NullableString& transferTarget = {})
    {
        rogue.Command<VelmoPlayerTextChatManager>(0, line, transferTarget);
    }

    // The members are built before this runs, in their order, so あき has entered before the rogue
    // connects. No user id is given here, as some tests need the time before it.
    void SetUp() override { rogue.GetReady(); }

    SimulatedApp& aki = Join("client1", {.nickName = "あき", .comment = "秘密のひとこと"});
    RogueClient rogue{sim, counselor};
};

TEST_F(Relay, NotOneByteOfAPrivateLineOrOfAnothersReplayReachesAThirdConnection)
{
    Say(aki, "みんなへ");
    EXPECT_THAT(rogue.Received(), Not(HasSubstr("みんなへ"))) << "it has given no user id yet";
    Introduce();

    aki.Click("PrivateToggle");
    Say(aki, "秘密の相談");
    SendTargets(counselor).Choose(1);
    Say(counselor, "秘密の返事");
    Leave(aki);
    Return(aki, "client1", "あき");
    aki.Click("ChatButton");
    // The comment, the public line, the private one and the answer: あき got the full replay, whose
    // private part must not show in the rogue's bytes.
    ASSERT_EQ(Bubbles(aki).size(), 4);

    const std::string received = rogue.Received();
    EXPECT_THAT(received, Not(HasSubstr("秘密")));
    EXPECT_THAT(received, HasSubstr("みんなへ"));
    EXPECT_EQ(received.find("みんなへ"), received.rfind("みんなへ"));

    // Its own private line goes back to it, to the counselor and into the log, and to nobody else.
    Send(MessageInfo{.SenderUserId = "rogue", .RecipientUserId = counselor.Game().UserId(), .Message = "内緒の話"});
    // The private toggle that あき clicked before leaving is still on, so this line goes to the
    // counselor alone.
    Say(aki, "まだいます");
    EXPECT_THAT(rogue.Received(), HasSubstr("内緒の話"));
    EXPECT_THAT(Bubbles(counselor), testing::Contains("ならず者:内緒の話 (先生に送信)"));
    EXPECT_EQ(Bubbles(aki).back(), "> あき:まだいます (先生に送信)");
    EXPECT_THAT(Bubbles(aki), Not(testing::Contains(HasSubstr("内緒"))));
    Leave(counselor);
    EXPECT_THAT(ReportedLogs(),
                ElementsAre(AllOf(HasSubstr("あき:秘密の相談\n"), HasSubstr("先生:秘密の返事\n"),
                                  HasSubstr("ならず者:内緒の話\n"))));
}

TEST_F(Relay, AConnectionBeyondTheRoomLimitIsSentNoLineEvenWhenAPlaceComesFree)
{
    Say(aki, "前からの話");
    Introduce();
    // Beside あき and the rogue this is the third and last client that the room takes.
    std::optional<RogueClient> fourth(std::in_place, sim, counselor);
    fourth->GetReady();
    fourth->Introduce("fourth");
    RogueClient fifth{sim, counselor};
    fifth.GetReady();
    fifth.Introduce("fifth");
    Say(aki, "今の話");
    ASSERT_TRUE(fifth.IsConnected()) << "it has a moment to leave by itself";
    EXPECT_THAT(fourth->Received(), AllOf(HasSubstr("前からの話"), HasSubstr("今の話")));

    // Frees a place while the fifth is still connected, which must not move up into it.
    fourth.reset();
    Say(aki, "空いた席の話");
    EXPECT_THAT(fifth.Received(), AllOf(Not(HasSubstr("前から")), Not(HasSubstr("今の")), Not(HasSubstr("空いた"))));

    // Nor can it write, in public or to the counselor, even with a place free.
    const std::string host = counselor.Game().UserId();
    for (const NullableString& recipient : {NullableString(), NullableString(host)}) {
        fifth.Command<VelmoPlayerTextChatManager>(
            0, std::optional(MessageInfo{.SenderUserId = "fifth", .RecipientUserId = recipient, .Message = "割り込み"}),
            NullableString());
    }
    Say(aki, "最後の話");
    for (SimulatedApp* app : {&counselor, &aki}) {
        EXPECT_EQ(Bubbles(*app).back(), Format("{}あき:最後の話", app == &aki ? "> " : ""));
        EXPECT_THAT(Bubbles(*app), Not(testing::Contains(HasSubstr("割り込み"))));
    }
    EXPECT_THAT(rogue.Received(), Not(HasSubstr("割り込み")));
    Leave(counselor);
    EXPECT_THAT(ReportedLogs(), ElementsAre(Not(HasSubstr("割り込み"))));
}

TEST_F(Relay, OneWhoClaimsTheCounselorsIdMakesNoOldLineAppearAgainToTheCounselor)
{
    Say(aki, "一度だけ");
    const std::vector<std::string> before = Bubbles(counselor);
    // Giving a user id starts a replay. The rogue gets one here, but the counselor, whose id it
    // is, must not be shown the same lines again.
    rogue.Introduce(counselor.Game().UserId());
    Settle();
    EXPECT_THAT(rogue.Received(), HasSubstr("一度だけ"));
    EXPECT_EQ(Bubbles(counselor), before);
}

TEST_F(Relay, NoClientAppearsUnderANameThatAnotherInTheRoomHolds)
{
    constexpr std::uint32_t setNickName = 1;
    rogue.Introduce("rogue");
    // The table: what it asks for, and what the room calls it.
    for (const auto& [asked, given] : {std::pair{"先生", "先生 1"},
                                       {"先生\u200b", "先生 1"},
                                       {"先生：本日の面談は中止です。あき", "先生 本日の面談は中止です。あき"},
                                       {"あき", "あき 1"},
                                       {"ならず者", "ならず者"}}) {
        // One connection goes through all rows, and the second row gives 先生 1 again, since the
        // rogue's own earlier name does not count as taken. In the third the full-width colon
        // becomes a space, and as nobody holds the resulting name, no number follows.
        rogue.Command<VelmoPlayerManager>(setNickName, NullableString(asked));
        Send(MessageInfo{.SenderUserId = "rogue", .Message = asked});
        Settle();
        EXPECT_EQ(Bubbles(aki).back(), Format("{}:{}", given, asked));
        EXPECT_EQ(rogue.Player().GetComponent<VelmoPlayerManager>()->playerNickName.Value(), given);
    }
    // Nor does it get another's voice id, by which the labels show who speaks.
    constexpr std::uint32_t setVoiceId = 2;
    rogue.Command<VelmoPlayerManager>(setVoiceId, counselor.Get<VelmoPlayerManager>().voiceId.Value());
    const VelmoPlayerManager& player = *rogue.Player().GetComponent<VelmoPlayerManager>();
    EXPECT_EQ(player.voiceId.Value(), VoiceIdOf(player.Identity().Owner()->Id()));
    EXPECT_NE(player.voiceId.Value(), counselor.Get<VelmoPlayerManager>().voiceId.Value());
    EXPECT_EQ(VelmoPlayerManager::HostPlayer()->playerNickName.Value(), "先生");

    // So no line of the record reads as the counselor's, who has said nothing.
    Leave(counselor);
    ASSERT_THAT(ReportedLogs(), testing::SizeIs(1));
    // Six lines are the comment of あき and one for each row of the table.
    EXPECT_THAT(NonEmptyLines(ReportedLogs().front()),
                testing::AllOf(testing::SizeIs(6), testing::Each(Not(testing::StartsWith("先生:")))));
}

TEST_F(Relay, AClientCanNeitherForgeNorHideALine)
{
    const std::string host = counselor.Game().UserId();
    const std::string other = aki.Game().UserId();
    // The first six lines reach neither あき nor the log. In turn they come before the user id, come
    // before the nick name, are missing altogether, bear the counselor's id, have no text, and
    // address another client.
    Send(MessageInfo{.Message = "before the user id"});
    rogue.Introduce("rogue");
    Send(MessageInfo{.SenderUserId = "rogue", .Message = "unseen"});
    Introduce();
    Send(std::nullopt);
    Send(MessageInfo{.SenderUserId = host, .Message = "another's id"});
    Send(MessageInfo{.SenderUserId = "rogue"});
    Send(MessageInfo{.SenderUserId = "rogue", .RecipientUserId = other, .Message = "aside", .IsPrivate = true});
    // Once for each reason: the two lines under another's id are one.
    EXPECT_EQ(counselor.errors.size(), 5);

    // These five are taken, but on the host's terms: the nick name is the one the room knows, the
    // transfer target and a flag without a recipient change nothing, and a recipient makes the
    // line private without the flag. The line break turns into a space, or the record would seem
    // to hold a line of 先生's.
    Send(MessageInfo{.SenderUserId = "rogue", .SenderNickName = "先生", .Message = "name"});
    Send(MessageInfo{.SenderUserId = "rogue", .Message = "target"}, other);
    Send(MessageInfo{.SenderUserId = "rogue", .Message = "flag", .IsPrivate = true});
    Send(MessageInfo{.SenderUserId = "rogue", .RecipientUserId = host, .Message = "no flag"});
    Send(MessageInfo{.SenderUserId = "rogue", .Message = "a\r\n先生:b"});

    EXPECT_THAT(Bubbles(aki),
                ElementsAre("> あき:秘密のひとこと (先生に送信)", "ならず者:name", "ならず者:target", "ならず者:flag",
                            "ならず者:a 先生:b"));
    Leave(counselor);
    EXPECT_THAT(ReportedLogs(),
                ElementsAre("あき:秘密のひとこと\nならず者:name\nならず者:target\nならず者:flag\n"
                            "ならず者:no flag\nならず者:a 先生:b\n"));
}

TEST_F(Relay, ShortLinesUnderALongNameCostTheSenderItsConnectionAndNobodyElse)
{
    constexpr std::uint32_t setNickName = 1;
    const std::string longest(VelmoPlayerManager::LongestNickName, 'x');
    Introduce();
    // The longest name allowed is accepted, so it is the lines below that cost the connection.
    rogue.Command<VelmoPlayerManager>(setNickName, NullableString(longest));
    ASSERT_TRUE(rogue.IsConnected());

    // Half a megabyte, which would leave the host as thirty.
    const std::optional line = MessageInfo{.SenderUserId = "rogue", .Message = "a"};
    // A line of one letter is short to send, but what the host passes on bears the long nick name.
    const NetworkWriter command = rogue.MakeCommand<VelmoPlayerTextChatManager>(0, line, NullableString());
    for (int i = 0; i < 10'000; ++i)
        rogue.SendRaw(command.Written());
    sim.Run(2);
    EXPECT_FALSE(rogue.IsConnected());
    EXPECT_TRUE(HasEntered(aki));

    RogueClient next(sim, counselor);
    next.GetReady();
    // One byte over the limit ends the connection.
    next.Command<VelmoPlayerManager>(setNickName, NullableString(longest + "x"));
    EXPECT_FALSE(next.IsConnected());
}

} // namespace
} // namespace velmo::test

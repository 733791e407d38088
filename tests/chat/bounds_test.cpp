#include "chat/chat_fixture.h"
#include "room/chat/velmo_chat_log_exporter.h"
#include "room/chat/velmo_player_text_chat_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "simulation/rogue_client.h"

#include <algorithm>

namespace velmo::test {
namespace {

using testing::SizeIs;

constexpr std::uint32_t SetNickName = 1;
/// As the panel says it.
const std::string TooLong = "メッセージが長すぎるため送信できませんでした。いくつかに分けて送ってください";
const std::string NoMore = "この相談室ではこれ以上メッセージを送信できません";

class Bounds : public ChatFixture {
protected:
    /// Connections that come two at a time, each under its own user id, and write what a modified program would:
    /// lines far longer than any paste, then lines just short enough until the host takes no more. Private lines
    /// go to the counselor alone, so the others cannot know how full the log is.
    void Flood(int connections, bool privately = false)
    {
        const NullableString recipient = privately ? NullableString(counselor.Game().UserId()) : std::nullopt;
        const std::string longest(ChatBudget::LongestText, 'y');
        for (int done = 0; done < connections;) {
            std::list<RogueClient> pair;
            for (int i = 0; i < 2 && done < connections; ++i, ++done) {
                RogueClient& rogue = pair.emplace_back(sim, counselor);
                rogue.GetReady();
                const std::string userId = Format("flooder{}", done);
                rogue.Introduce(userId);
                rogue.Command<VelmoPlayerManager>(SetNickName, NullableString(userId));
                for (const std::string& text : {std::string(20'000, 'x'), longest}) {
                    const std::optional line =
                        MessageInfo{.SenderUserId = userId, .RecipientUserId = recipient, .Message = text};
                    const NetworkWriter command =
                        rogue.MakeCommand<VelmoPlayerTextChatManager>(0, line, NullableString());
                    for (int n = 0; n < 18; ++n)
                        rogue.SendRaw(command.Written());
                }
            }
            sim.Run(0.5);
            for (RogueClient& rogue : pair)
                ASSERT_TRUE(rogue.IsConnected()) << "it stayed within the rate that any client may use";
        }
        Settle();
    }

    std::string LogText() { return counselor.Get<VelmoChatLogExporter>().GetChatLogStrings(); }

    static std::ptrdiff_t LinesIn(const std::string& text) { return std::ranges::count(text, '\n'); }

    SimulatedApp& aki = Join("client1", {.nickName = "あき", .comment = "よろしくお願いします"});
};

TEST_F(Bounds, AfterTwentyFloodingConnectionsTheRoomStillTalksANewcomerGetsTheReplayAndTheNoticeCarriesAll)
{
    Flood(20);
    Say(aki, "まだ話せます");
    ASSERT_EQ(Bubbles(counselor).back(), "あき:まだ話せます");
    // Each flooder got in what fits into its share, and none of the overlong lines.
    const MessageInfo longest{.SenderUserId = "flooder10",
                              .SenderNickName = "flooder10",
                              .Message = std::string(ChatBudget::LongestText, 'y')};
    const auto flooded = 20 * static_cast<std::ptrdiff_t>(ChatBudget::PerSender / ChatBudget::Cost(longest));
    EXPECT_EQ(LinesIn(LogText()), flooded + 2);
    EXPECT_EQ(LogText().find("xxx"), std::string::npos);

    SimulatedApp& newcomer = Join("client2", {.nickName = "れん"});
    ASSERT_TRUE(HasEntered(newcomer));
    sim.Run(2);
    EXPECT_EQ(std::ssize(Bubbles(newcomer)), flooded + 1);
    EXPECT_EQ(Bubbles(newcomer).back(), "あき:まだ話せます");

    const std::string log = LogText();
    Leave(counselor);
    EXPECT_TRUE(ReportedLogs() == std::vector{log});
}

TEST_F(Bounds, AFullLogRefusesTheNextLineWhereItIsWrittenAndKeepsAllItHas)
{
    Flood(40, true);
    const std::string log = LogText();
    ASSERT_GT(log.size(), ChatBudget::WholeLog * 9 / 10);
    ASSERT_THAT(Bubbles(aki), SizeIs(1)) << "it has seen none of that";

    const std::string longLine(ChatBudget::LongestText, 'z');
    Say(aki, longLine);
    EXPECT_TRUE(aki.Shows("SendRefused"));
    EXPECT_EQ(aki.Text("SendRefused"), NoMore);
    EXPECT_EQ(LogText(), log) << "nothing went in, and nothing came out";

    SimulatedApp& newcomer = Join("client2", {.nickName = "れん"});
    EXPECT_TRUE(HasEntered(newcomer));
    Leave(counselor);
    EXPECT_TRUE(ReportedLogs() == std::vector{log});
    EXPECT_THAT(aki.errors, IsEmpty());
}

TEST_F(Bounds, AnOverlongPasteOrAnOverspentShareIsRefusedAtTheFieldAndAFittingLineGoesOn)
{
    const std::string longest(ChatBudget::LongestText, 'a');
    Say(aki, longest + "a");
    EXPECT_EQ(aki.Text("SendRefused"), TooLong);
    EXPECT_TRUE(aki.Text("ChatField") == longest + "a") << "the user may shorten it";

    Say(aki, "短く");
    EXPECT_FALSE(aki.Shows("SendRefused"));
    int sent = 0;
    while (!aki.Shows("SendRefused") && sent < 100) {
        Say(aki, longest);
        ++sent;
    }
    EXPECT_EQ(aki.Text("SendRefused"), NoMore);
    EXPECT_LT(sent, 100);
    // The counselor's share is its own.
    Say(counselor, "先生から");
    EXPECT_EQ(Bubbles(aki).back(), "先生:先生から");
    EXPECT_EQ(std::ranges::count(Bubbles(counselor), "あき:" + longest), sent - 1);
}

TEST_F(Bounds, ALineOfBlanksIsNotSent)
{
    for (const char* blanks : {" ", "　　", " \t\n ", "\u00a0"})
        Say(aki, blanks);
    Say(aki, " 中身 ");
    EXPECT_THAT(Bubbles(counselor), ElementsAre("あき:よろしくお願いします (先生に送信)", "あき: 中身 "));
    EXPECT_FALSE(aki.Shows("SendRefused"));
}

} // namespace
} // namespace velmo::test

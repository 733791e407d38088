#include "chat/chat_fixture.h"
#include "room/chat/velmo_chat_log_exporter.h"
#include "room/chat/velmo_player_text_chat_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "simulation/rogue_client.h"

#include <algorithm>

namespace velmo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::uint32_t SetNickName = 1;
/// As the panel says it.
const std::string TooLong = "メッセージが長すぎるため送信できませんでした。いくつかに分けて送ってください";
const std::string Wait = "続けて送れるメッセージの量を超えました。少し時間をおいてから、もう一度送ってください";

const std::string Longest(ChatBudget::LongestText, 'y');
const std::string Medium(1000, 'z');

/// Without printing either, as long as they are.
bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::ptrdiff_t CountHolding(const std::vector<std::string>& texts, const std::string& part)
{
    return std::ranges::count_if(texts, [&](const std::string& text) { return Holds(text, part); });
}

class Bounds : public ChatFixture {
protected:
    /// Enters under its own user id and nick name, and writes what a modified program would, as much as the rate
    /// that any client may use allows: lines far longer than any paste, the longest, and shorter ones to spend the
    /// rest of its place's share.
    static void Flood(RogueClient& rogue, const std::string& userId, const NullableString& recipient = {})
    {
        rogue.GetReady();
        rogue.Introduce(userId);
        rogue.Command<VelmoPlayerManager>(SetNickName, NullableString(userId));
        for (const auto& [text, count] : {std::pair{std::string(20'000, 'x'), 18}, {Longest, 18}, {Medium, 16}}) {
            const std::optional line =
                MessageInfo{.SenderUserId = userId, .RecipientUserId = recipient, .Message = text};
            const NetworkWriter command = rogue.MakeCommand<VelmoPlayerTextChatManager>(0, line, NullableString());
            for (int n = 0; n < count; ++n)
                rogue.SendRaw(command.Written());
        }
    }

    /// Connections that come two at a time, each pair under fresh user ids, as many as a room takes beside 先生 and
    /// あき. Gives the seconds that it took.
    double FloodInPairs(int connections)
    {
        const double start = counselor.world.Time();
        for (int done = 0; done < connections; done += 2) {
            std::list<RogueClient> pair;
            for (int i = done; i < done + 2; ++i)
                Flood(pair.emplace_back(sim, counselor), Format("flooder{}", i));
            sim.Run(1);
            for (RogueClient& rogue : pair)
                EXPECT_TRUE(rogue.IsConnected()) << "it stayed within the rate that any client may use";
        }
        Settle();
        return counselor.world.Time() - start;
    }

    /// What two client places can have put into the log in that time, in bytes.
    static double ShareOfTwoPlaces(double seconds)
    {
        return 2 * (ChatBudget::Burst + ChatBudget::BytesPerSecond * seconds);
    }

    std::string LogText() { return counselor.Get<VelmoChatLogExporter>().GetChatLogStrings(); }

    static std::ptrdiff_t LinesIn(const std::string& text) { return std::ranges::count(text, '\n'); }

    SimulatedApp& aki = Join("client1", {.nickName = "あき", .comment = "よろしくお願いします"});
};

TEST_F(Bounds, AClientThatComesBackUnderThirtyIdsFillsOnlyItsPlacesAndTheRoomTalksOn)
{
    const std::string before = LogText();
    const double seconds = FloodInPairs(30);
    const std::ptrdiff_t flooded = LinesIn(LogText()) - LinesIn(before);
    // A line takes more of a share than it takes of the log's text.
    const auto floodedBytes = static_cast<double>(LogText().size() - before.size());
    EXPECT_GT(floodedBytes, 2 * ChatBudget::Burst * 0.9) << "each place took its burst";
    EXPECT_LT(floodedBytes, ShareOfTwoPlaces(seconds)) << "and no more than it refills";
    EXPECT_THAT(LogText(), Not(HasSubstr("xxx")));

    // Neither the counselor nor the honest client has lost a byte of theirs.
    Say(aki, Longest);
    Say(counselor, "先生から");
    for (SimulatedApp* app : {&counselor, &aki}) {
        EXPECT_EQ(CountHolding(Bubbles(*app), "あき:" + Longest), 1);
        EXPECT_THAT(Bubbles(*app).back(), HasSubstr("先生:先生から"));
        EXPECT_FALSE(app->Shows("SendRefused"));
    }

    // A newcomer is replayed what the log holds, which is what two people could have said in the time.
    RogueClient listener(sim, counselor);
    listener.GetReady();
    listener.Introduce("listener");
    Settle();
    // Beside the flood: あき's line, a few bytes of 先生's, and the spawns of five player objects.
    const double bound = ShareOfTwoPlaces(seconds) + ChatBudget::LongestText + 16 * 1024;
    EXPECT_TRUE(Holds(listener.Received(), "先生から") && Holds(listener.Received(), Longest));
    EXPECT_LT(static_cast<double>(listener.Received().size()), bound);

    SimulatedApp& newcomer = Join("client2", {.nickName = "れん"});
    sim.Run(2);
    EXPECT_EQ(std::ssize(Bubbles(newcomer)), flooded + 2);
    EXPECT_EQ(Bubbles(newcomer).back(), "先生:先生から");

    const std::string log = LogText();
    Leave(counselor);
    EXPECT_TRUE(ReportedLogs() == std::vector{log});
}

TEST_F(Bounds, ASpentPlaceRefusesItsNextHolderALongLineForAWhileAndNobodyElseAnything)
{
    {
        RogueClient drainer(sim, counselor);
        Flood(drainer, "drainer", counselor.Game().UserId());
        sim.Run(1);
    }
    const std::string log = LogText();
    ASSERT_TRUE(Holds(log, "drainer:" + Longest) && Holds(log, "drainer:" + Medium)) << "it spent all of its share";

    // The next to come in takes the same place, and finds it spent.
    SimulatedApp& ren = Join("client2", {.nickName = "れん"});
    Say(ren, Longest);
    EXPECT_EQ(ren.Text("SendRefused"), Wait);
    EXPECT_EQ(LogText(), log) << "nothing went in, and nothing came out";
    Say(aki, "こちらは大丈夫です");
    Say(ren, "短く");
    for (SimulatedApp* app : {&counselor, &aki, &ren}) {
        EXPECT_EQ(CountHolding(Bubbles(*app), "れん:" + Longest), 0);
        EXPECT_EQ(CountHolding(Bubbles(*app), "あき:こちらは大丈夫です"), 1);
        EXPECT_THAT(Bubbles(*app).back(), HasSubstr("れん:短く"));
    }
    EXPECT_FALSE(aki.Shows("SendRefused"));

    const std::string full = LogText();
    Leave(counselor);
    EXPECT_TRUE(ReportedLogs() == std::vector{full});
    EXPECT_FALSE(Holds(full, "れん:y"));
}

TEST_F(Bounds, AnOverlongPasteOrAnOverspentShareIsRefusedAtTheFieldAndTheShareRefills)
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
    EXPECT_EQ(aki.Text("SendRefused"), Wait);
    EXPECT_TRUE(aki.Text("ChatField") == longest) << "it is kept for a while later";
    EXPECT_LT(sent, 100);
    // The counselor's share is its own.
    Say(counselor, "先生から");
    EXPECT_EQ(Bubbles(aki).back(), "先生:先生から");
    EXPECT_EQ(std::ranges::count(Bubbles(counselor), "あき:" + longest), sent - 1);

    // Half a minute refills more than the shortfall of that one line.
    sim.Run(30);
    aki.Click("SendChatButton");
    Settle();
    EXPECT_FALSE(aki.Shows("SendRefused"));
    EXPECT_EQ(std::ranges::count(Bubbles(counselor), "あき:" + longest), sent);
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

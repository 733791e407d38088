/*
 * Checks what the screen shows and keeps: the dropdown of recipients, the unread badge, what is
 * left after a visit, the leave dialog and the background preview. These tests drive the simulated
 * apps by the names of their controls and read the outcome from the same screen. The Bubble test
 * needs no room and calls InsertLineBreaks directly, with a width of 13 units.
 */
#include "chat/chat_fixture.h"
#include "room/sync/velmo_background_manager.h"

namespace velmo::test {
namespace {

using RoomScreen = ChatFixture;

TEST_F(RoomScreen, TheCounselorsChoiceStaysWithItsPersonWhoeverComesOrGoes)
{
    SimulatedApp& aki = Join("client1", {.nickName = "あき"});
    // This nick name equals the whole entry for あき, so a choice remembered by its text could find
    // the wrong person.
    SimulatedApp& ren = Join("client2", {.nickName = "あきのみに送信する"});
    Dropdown& targets = SendTargets(counselor);
    EXPECT_THAT(targets.Options(),
                ElementsAre("全員に送信する", "あきのみに送信する", "あきのみに送信するのみに送信する"));
    targets.Choose(2);

    targets.isOpen = true;
    Leave(aki);
    SimulatedApp& sora = Join("client3", {.nickName = "そら"});
    EXPECT_EQ(targets.Options().at(1), "あきのみに送信する") << "an open list stays as it is";
    // Closing and reopening the panel brings the list up to date: with あき gone, the chosen person
    // moves from entry 2 to entry 1.
    counselor.Click("CloseChatButton");
    Settle();
    counselor.Click("ChatButton");
    EXPECT_EQ(targets.Value(), 1);
    Say(counselor, "一");
    EXPECT_EQ(Bubbles(ren).size(), 1);

    Leave(ren);
    EXPECT_TRUE(counselor.Shows("RecipientLeft"));
    // With the recipient gone the line is not sent to everybody instead. It stays in the field, at
    // the second attempt too.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Say(counselor, "二");
        EXPECT_EQ(counselor.Text("ChatField"), "二");
    }
    EXPECT_THAT(Bubbles(sora), IsEmpty());
    EXPECT_EQ(Bubbles(counselor).size(), 1);

    targets.Choose(0);
    Say(counselor, "三");
    EXPECT_THAT(Bubbles(sora), ElementsAre("先生:三"));
    EXPECT_THAT(targets.Options(), ElementsAre("全員に送信する", "そらのみに送信する"));
    EXPECT_FALSE(counselor.Shows("RecipientLeft"));
}

TEST_F(RoomScreen, LinesWaitBehindTheBadgeWhileThePanelIsClosed)
{
    // Not Join, which would open the chat.
    SimulatedApp& aki = EnterRoom(sim, "client1", {.nickName = "あき", .comment = "自分の"});
    Settle();
    EXPECT_FALSE(aki.Shows("UnreadBadge"));
    Say(counselor, "一");
    EXPECT_TRUE(aki.Shows("UnreadBadge"));
    EXPECT_THAT(Bubbles(aki), IsEmpty());

    aki.Click("ChatButton");
    Say(counselor, "二");
    EXPECT_FALSE(aki.Shows("UnreadBadge"));
    EXPECT_THAT(Bubbles(aki), ElementsAre("> あき:自分の (先生に送信)", "先生:一", "先生:二"));
    EXPECT_FALSE(aki.Shows("SendTargetDropdown"));
    EXPECT_FALSE(counselor.Shows("PrivateToggle"));
}

TEST_F(RoomScreen, NothingOfOneVisitIsLeftForTheNext)
{
    SimulatedApp& aki = Join("client1", {.nickName = "あき"});
    Say(counselor, "読んだ");
    aki.Type("ChatField", "書きかけ");
    // Join opened the panel, so this click closes it and the next line stays unread.
    aki.Click("ChatButton");
    Say(counselor, "読んでいない");
    aki.Click("MuteButton");
    aki.Click("RoomSettingButton");
    SendTargets(counselor).Choose(1);
    Leave(counselor);
    aki.Click("OkButton");

    Return(counselor, "counselor", "先生");
    // Another account in the same run of the application, so whatever the screen had kept would
    // show here.
    Return(aki, "client2", "れん");
    for (const char* name : {"ChatPanel", "SettingsPanel", "UnreadBadge"})
        EXPECT_FALSE(aki.Shows(name)) << name;
    aki.Click("ChatButton");
    EXPECT_EQ(aki.Text("ChatField"), "");
    counselor.Click("ChatButton");
    Say(counselor, "はじめまして");
    EXPECT_THAT(Bubbles(aki), ElementsAre("先生:はじめまして"));
    aki.Click("RoomSettingButton");
    EXPECT_TRUE(aki.Shows("SettingsPanel"));
}

TEST_F(RoomScreen, AnsweringNoLeavesAllAsItWas)
{
    counselor.Click("LeaveButton");
    Settle();
    EXPECT_EQ(counselor.Dialog(), "本当に通話を\n終了してよいですか");
    counselor.Click("NoButton");
    Settle();
    Say(counselor, "続けます");
    EXPECT_THAT(Bubbles(counselor), ElementsAre("> 先生:続けます"));
}

TEST_F(RoomScreen, ThePreviewFollowsTheBackground)
{
    auto& backgrounds = counselor.Get<VelmoBackgroundManager>();
    const Image& preview = counselor.Get<Image>("PreviewBackground");
    // A copy, whereas preview is a reference and follows the change.
    const Sprite first = backgrounds.BackgroundImage().sprite;
    EXPECT_EQ(preview.sprite, first);
    backgrounds.UpdateBackground(2);
    EXPECT_NE(preview.sprite, first);
    EXPECT_EQ(preview.sprite, backgrounds.BackgroundImage().sprite);
}

TEST(Bubble, BreaksAfterThirteenUnitsAndNeverInsideACharacter)
{
    // Each line as the bubble shows it; 12 units leave room for one more of one unit only.
    const std::string twelve = "あいうえおかきくけこaé";
    // Units are those of UTF-16: ten kana, a and é make 12, and 😀 takes two, so it would end at 14
    // and moves to the next line whole. With its skin tone 👍🏽 takes four: after ten kana it moves
    // down, after nine it just fills the line to 13.
    const struct {
        const char* what;
        std::string broken;
    } cases[] = {
        {"nothing", ""},
        {"thirteen units", twelve + "す"},
        {"fourteen", twelve + "す\nせ"},
        {"twenty-seven", twelve + "す\n" + twelve + "す\nせ"},
        {"a surrogate pair", twelve + "\n😀"},
        {"pairs that fill the line", "a😀😀😀😀😀😀\nb"},
        {"a skin tone", "あいうえおかきくけこ\n👍🏽"},
        {"a skin tone at the end of a line", "あいうえおかきくけ👍🏽\nこ"},
        {"a family joined by ZWJ", "あいうえお\n👨‍👩‍👧‍👦"},
        {"a worker with a tone", "あいうえおかき\n👩🏽‍💻"},
        {"flags", "あい🇯🇵🇯🇵\n🇯🇵"},
        {"a combining accent", "あいうえおかきくけこさし\ne\u0301x"},
        {"a combining voiced mark", "あいうえおかきくけこさし\nか\u3099"},
        {"a cluster longer than a line",
         "あ\nn\u0308\u0308\u0308\u0308\u0308\u0308\u0308\u0308\u0308\u0308\u0308\u0308\u0308\nい"},
        {"bytes that are no UTF-8, kept", "abcdefghijkl\xE3\n\x81\xFFz"},
        {"plain Japanese", "今日は少し緊張していますが\n、よろしくお願いします。"},
    };
    // The text goes in without its breaks, so each case states input and result in one string.
    for (const auto& [what, broken] : cases)
        EXPECT_EQ(ChatLogUI::InsertLineBreaks(ReplaceAll(broken, "\n", ""), 13), broken) << what;
}

} // namespace
} // namespace velmo::test

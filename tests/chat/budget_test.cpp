/*
 * Tests the accounting of ChatBudget without a room, by handing Take and Check a place number and
 * a time in seconds. The tests spend a fresh budget line by line until a refusal tells which limit
 * was met. The limits are the sender's burst with its refill, the sender's part of the whole log,
 * and the size of a single line.
 */
#include "room/chat/chat_budget.h"

#include <gmock/gmock.h>

namespace velmo {
namespace {

using Refusal = ChatBudget::Refusal;

constexpr int Places = 3;

MessageInfo LineOf(std::size_t length, std::string userId = "user")
{
    return {.SenderUserId = std::move(userId), .SenderNickName = "はな", .Message = std::string(length, 'a')};
}

const MessageInfo Longest = LineOf(ChatBudget::LongestText);
// The cost counts the user id too, so this pause is longer than the text alone would need.
const double SecondsForLongest = static_cast<double>(ChatBudget::Cost(Longest)) / ChatBudget::BytesPerSecond;

TEST(ChatBudget, APlaceSpendsItsBurstAloneAndRefillsAtItsPace)
{
    ChatBudget budget(Places);
    // Rounded down, so after this many lines the place holds less than one more of them costs.
    const auto fits = static_cast<int>(ChatBudget::Burst / ChatBudget::Cost(Longest));
    for (int i = 0; i < fits; ++i)
        ASSERT_EQ(budget.Take(Longest, 1, 0), Refusal::None);
    EXPECT_EQ(budget.Take(Longest, 1, 0), Refusal::SenderSpent);
    EXPECT_EQ(budget.Take(LineOf(10), 1, 0), Refusal::None) << "what is left still takes a short line";
    while (budget.Take(LineOf(10), 1, 0) == Refusal::None) { }
    // No other place, and not the counselor, has lost anything.
    EXPECT_EQ(budget.Take(Longest, 2, 0), Refusal::None);
    EXPECT_EQ(budget.Take(Longest, ChatBudget::CounselorPlace, 0), Refusal::None);

    // The loop above left less than a short line costs, so half the time cannot cover the longest.
    EXPECT_EQ(budget.Check(Longest, 1, SecondsForLongest / 2), Refusal::SenderSpent);
    EXPECT_EQ(budget.Take(Longest, 1, SecondsForLongest), Refusal::None);
    // A long silence refills no more than the burst.
    for (int i = 0; i < fits; ++i)
        ASSERT_EQ(budget.Take(Longest, 1, 1e6), Refusal::None);
    EXPECT_EQ(budget.Take(Longest, 1, 1e6), Refusal::SenderSpent);
}

TEST(ChatBudget, APlaceThatWritesForeverFillsOnlyItsPartAndTheCounselorsReserveStays)
{
    ChatBudget budget(Places);
    double now = 0;
    while (budget.Take(Longest, 1, now) != Refusal::LogFull) {
        // Each pause gives back what the line took, so the place never runs short and only its
        // part of the log can end the loop.
        now += SecondsForLongest;
        ASSERT_LT(now, 1e6);
    }
    EXPECT_LE(budget.Spent(), (ChatBudget::WholeLog - ChatBudget::CounselorReserve) / Places);
    EXPECT_GT(now, 8 * 3600) << "writing without a pause for longer than any visit";
    EXPECT_EQ(budget.Take(Longest, 2, now), Refusal::None);

    // The counselor's lines draw on the reserve alone, at any pace, and all of it.
    int counselorsLines = 0;
    while (budget.Take(Longest, ChatBudget::CounselorPlace, now) == Refusal::None)
        ++counselorsLines;
    // What places 1 and 2 have written took nothing from the reserve.
    EXPECT_EQ(counselorsLines, ChatBudget::CounselorReserve / ChatBudget::Cost(Longest));
    EXPECT_EQ(budget.Take(LineOf(10), ChatBudget::CounselorPlace, now), Refusal::None);
    EXPECT_LE(budget.Spent(), ChatBudget::WholeLog);
}

TEST(ChatBudget, WhatNoShareCouldTakeIsTooLongAndAnUnknownPlaceTakesNothing)
{
    ChatBudget budget(Places);
    EXPECT_EQ(budget.Check(LineOf(ChatBudget::LongestText + 1), 1, 0), Refusal::TooLong);
    // Ten bytes of text, but a user id as long as the whole burst.
    EXPECT_EQ(budget.Check(LineOf(10, std::string(ChatBudget::Burst, 'u')), 1, 0), Refusal::TooLong);
    for (const int place : {-1, Places + 1})
        EXPECT_EQ(budget.Take(LineOf(10), place, 0), Refusal::LogFull);
    EXPECT_EQ(budget.Spent(), 0);
    EXPECT_EQ(ChatBudget().Take(LineOf(10), 1, 0), Refusal::LogFull) << "a room of the counselor alone";
}

} // namespace
} // namespace velmo

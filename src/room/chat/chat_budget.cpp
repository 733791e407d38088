/*
 * Limits the chat log by its size in bytes, both as a whole and for each place. A place has a
 * running total, which never shrinks, and a credit, which refills with time and slows down fast
 * senders. `Check` only judges a line, `Spend` charges for it without judging, and `Take` does
 * both.
 */
#include "room/chat/chat_budget.h"

#include <algorithm>

namespace velmo {

namespace {

constexpr std::size_t EscapedControlSize = 6;

// The text's bytes once escaped, without its quotes; an absent text counts as empty. A letter, a
// quote and a line break make 1 + 2 + 6 = 9.
std::size_t JsonSize(const std::optional<std::string>& text)
{
    std::size_t size = 0;
    for (const char c : text.value_or("")) {
        // Without the cast, bytes from 0x80 up would be negative where `char` is signed, and pass
        // for control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            size += EscapedControlSize;
        else if (c == '"' || c == '\\')
            size += 2;
        else
            ++size;
    }
    return size;
}

} // namespace

ChatBudget::ChatBudget(int clientPlaces, double now)
    : shares_(static_cast<std::size_t>(std::max(clientPlaces, 0)) + 1, Share{.at = now})
{
}

std::size_t ChatBudget::Cost(const MessageInfo& line)
{
    return PerEntry + JsonSize(line.SenderUserId) + JsonSize(line.SenderNickName) + JsonSize(line.RecipientUserId)
        + JsonSize(line.RecipientNickName) + JsonSize(line.Message);
}

std::size_t ChatBudget::PlaceTotal() const
{
    // A single share means no client places, and nothing to divide by. Rounding down keeps the
    // places' sum within what the reserve leaves.
    return shares_.size() > 1 ? (WholeLog - CounselorReserve) / (shares_.size() - 1) : 0;
}

ChatBudget::Share ChatBudget::Refilled(int place, double now) const
{
    Share share = shares_[static_cast<std::size_t>(place)];
    share.credit = std::min<double>(Burst, share.credit + std::max(now - share.at, 0.0) * BytesPerSecond);
    // A clock that steps back neither takes credit nor moves `at`, so no stretch of time is
    // credited twice.
    share.at = std::max(now, share.at);
    return share;
}

ChatBudget::Refusal ChatBudget::Check(const MessageInfo& line, int place, double now) const
{
    const std::size_t cost = Cost(line);
    // Measured in plain bytes, before escaping, unlike the cost.
    if (line.Message.value_or("").size() > LongestText)
        return Refusal::TooLong;
    if (place < 0 || static_cast<std::size_t>(place) >= shares_.size() || total_ + cost > WholeLog)
        return Refusal::LogFull;
    const Share share = Refilled(place, now);
    // The counselor's lines are held to the reserve alone, never to the credit.
    if (place == CounselorPlace)
        return share.spent + cost > CounselorReserve ? Refusal::LogFull : Refusal::None;
    // Only a modified program names itself so long that not even a full share would take its line.
    if (cost > Burst)
        return Refusal::TooLong;
    if (share.spent + cost > PlaceTotal())
        return Refusal::LogFull;
    return share.credit < static_cast<double>(cost) ? Refusal::SenderSpent : Refusal::None;
}

void ChatBudget::Spend(const MessageInfo& line, int place, double now)
{
    if (place < 0 || static_cast<std::size_t>(place) >= shares_.size())
        return;
    const std::size_t cost = Cost(line);
    Share& share = shares_[static_cast<std::size_t>(place)];
    // Refilling comes first, so that the time up to `now` is credited before the cost is taken
    // off.
    share = Refilled(place, now);
    // A line charged without a check may cost more than the credit; that stops at zero, while the
    // totals take the full cost.
    share.credit = std::max(share.credit - static_cast<double>(cost), 0.0);
    share.spent += cost;
    total_ += cost;
}

ChatBudget::Refusal ChatBudget::Take(const MessageInfo& line, int place, double now)
{
    const Refusal refusal = Check(line, place, now);
    if (refusal == Refusal::None)
        Spend(line, place, now);
    return refusal;
}

} // namespace velmo

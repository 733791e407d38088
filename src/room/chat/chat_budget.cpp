#include "room/chat/chat_budget.h"

namespace velmo {

namespace {

constexpr std::size_t EscapedControlSize = 6;

std::size_t JsonSize(const std::optional<std::string>& text)
{
    std::size_t size = 0;
    for (const char c : text.value_or("")) {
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

std::size_t ChatBudget::Cost(const MessageInfo& line)
{
    return PerEntry + JsonSize(line.SenderUserId) + JsonSize(line.SenderNickName) + JsonSize(line.RecipientUserId)
        + JsonSize(line.RecipientNickName) + JsonSize(line.Message);
}

ChatBudget::Refusal ChatBudget::Check(const MessageInfo& line) const
{
    if (line.Message.value_or("").size() > LongestText)
        return Refusal::TooLong;
    const std::size_t cost = Cost(line);
    const auto spent = spentBySender_.find(line.SenderUserId.value_or(""));
    if ((spent == spentBySender_.end() ? 0 : spent->second) + cost > PerSender)
        return Refusal::SenderSpent;
    if (total_ + cost > WholeLog)
        return Refusal::LogFull;
    return Refusal::None;
}

void ChatBudget::Spend(const MessageInfo& line)
{
    const std::size_t cost = Cost(line);
    spentBySender_[line.SenderUserId.value_or("")] += cost;
    total_ += cost;
}

ChatBudget::Refusal ChatBudget::Take(const MessageInfo& line)
{
    const Refusal refusal = Check(line);
    if (refusal == Refusal::None)
        Spend(line);
    return refusal;
}

void ChatBudget::Clear()
{
    spentBySender_.clear();
    total_ = 0;
}

} // namespace velmo

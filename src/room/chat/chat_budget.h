#pragma once

#include "common/message_info.h"

#include <cstddef>
#include <map>

namespace velmo {

/// What one visit's chat log may take, so that no sender can make the replay to a newcomer outgrow its link, make
/// the exit notice outgrow what the back-end takes, or fill the host's memory. A line is measured as the log and the
/// exit notice hold it: every string as it reads in JSON, and a fixed share for the entry itself.
class ChatBudget {
public:
    enum class Refusal { None, TooLong, SenderSpent, LogFull };

    /// In bytes of UTF-8: several pages of Japanese, pasted at once.
    static constexpr std::size_t LongestText = 16 * 1024;
    /// For each sender's user id in one visit: some forty thousand Japanese characters, far beyond hours of typing.
    static constexpr std::size_t PerSender = 128 * 1024;
    /// For the whole log. Twenty senders that spend all of theirs leave more than a third of it.
    static constexpr std::size_t WholeLog = 4 * 1024 * 1024;
    static constexpr std::size_t PerEntry = 64;

    static std::size_t Cost(const MessageInfo& line);

    /// Why the line must not go into the log, if it must not.
    Refusal Check(const MessageInfo& line) const;
    void Spend(const MessageInfo& line);
    /// `Check` and, if it passes, `Spend`.
    Refusal Take(const MessageInfo& line);
    void Clear();

    std::size_t Spent() const { return total_; }

private:
    std::map<std::string, std::size_t> spentBySender_;
    std::size_t total_ = 0;
};

} // namespace velmo

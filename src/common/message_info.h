#pragma once

#include <optional>
#include <string>

namespace velmo {

/// One chat line.
struct MessageInfo {
    std::optional<std::string> SenderUserId;
    /// As it was at the time of sending; empty for a user who is not in the room.
    std::optional<std::string> SenderNickName;
    /// None or empty for a public line.
    std::optional<std::string> RecipientUserId;
    std::optional<std::string> RecipientNickName;
    std::optional<std::string> Message;
    /// True exactly when there is a recipient.
    bool IsPrivate = false;

    friend bool operator==(const MessageInfo&, const MessageInfo&) = default;
};

} // namespace velmo

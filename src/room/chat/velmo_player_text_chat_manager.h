#pragma once

#include "platform/net/remote_call.h"
#include "room/chat/chat_budget.h"
#include "room/connection/encodings.h"

#include <set>

namespace velmo {

/// Carries its player's chat lines to the host, and from there to those for whom they are meant and to nobody else.
/// The second argument of both calls is the transfer target: the one newcomer to whom the host replays a line.
class VelmoPlayerTextChatManager : public NetworkComponent {
public:
    using Line = std::optional<MessageInfo>;

    Command<Line, NullableString> CmdSendChatMessage{this, &VelmoPlayerTextChatManager::Relay};
    ClientCall<Line, NullableString> RpcReceiveChatMessage{this, &VelmoPlayerTextChatManager::Receive};
    /// To the owner alone: the host did not take its line into the log, for the reason given.
    ClientCall<int> RpcChatLineRefused{this, &VelmoPlayerTextChatManager::HearRefusal};

private:
    void Relay(const Line& line, const NullableString& transferTargetUserId) const;
    /// A client's line as the host vouches for it: only its text and its being private are the client's word.
    Line Vetted(const MessageInfo& line) const;
    /// Whether the log takes the line; if not, its sender is told.
    bool IsTakenIntoLog(const MessageInfo& line) const;
    void Deliver(const MessageInfo& line, const NullableString& transferTargetUserId) const;
    void Receive(const Line& line, const NullableString& transferTargetUserId) const;
    void HearRefusal(int refusal) const;
    /// Once for each connection and reason, so that a flood does not flood the log as well.
    std::nullopt_t Drop(std::string_view why) const;

    mutable std::set<std::string_view> dropsLogged_;
};

} // namespace velmo

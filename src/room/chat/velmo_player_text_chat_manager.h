#pragma once

#include "platform/net/remote_call.h"
#include "room/connection/encodings.h"

namespace velmo {

/// Carries its player's chat lines to the host, and from there to those for whom they are meant and to nobody else.
/// The second argument of both calls is the transfer target: the one newcomer to whom the host replays a line.
class VelmoPlayerTextChatManager : public NetworkComponent {
public:
    using Line = std::optional<MessageInfo>;

    Command<Line, NullableString> CmdSendChatMessage{this, &VelmoPlayerTextChatManager::Relay};
    ClientCall<Line, NullableString> RpcReceiveChatMessage{this, &VelmoPlayerTextChatManager::Receive};

private:
    void Relay(const Line& line, const NullableString& transferTargetUserId) const;
    /// A client's line as the host vouches for it: only its text and its being private are the client's word.
    Line Vetted(const MessageInfo& line) const;
    void Deliver(const MessageInfo& line, const NullableString& transferTargetUserId) const;
    void Receive(const Line& line, const NullableString& transferTargetUserId) const;
};

} // namespace velmo

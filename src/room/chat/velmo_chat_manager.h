#pragma once

#include "platform/base/event.h"
#include "platform/net/encoding.h"
#include "platform/scene/one_per_world.h"
#include "room/chat/chat_log.h"

namespace velmo {

/// Sends this user's chat lines and announces those that the user may see. Every line goes by way of the host, so
/// an own line too is announced only when it comes back.
class VelmoChatManager : public Component, public OnePerWorld<VelmoChatManager> {
public:
    static constexpr auto DefaultChatLogValue = "チャットなし";

    Event<const MessageInfo&> OnGetMessage;
    Event<> OnGetNewMessageFromOther;
    Event<> OnChatConnected;
    Event<> OnChatDisconnected;
    /// The keeper of the log sets these two: the final text, and the lines to replay, oldest first.
    std::function<std::string()> OnChatDisconnectedFunc;
    std::function<const std::vector<ChatLog>&()> OnOtherPlayerJoined;

    /// Whether the line is for that user's eyes. A transfer target narrows it down to the one user it names.
    static bool IsFor(const std::string& userId, const MessageInfo& line,
                      const NullableString& transferTargetUserId = {});

    /// The log of the visit that has ended; empty while the chat is connected.
    const std::string& FinalChatLogs() const { return finalChatLogs_; }

    void Init() { ClaimInstance(); }
    /// Does nothing while connected, because a host enters its room twice and may write in between.
    void ConnectChat();
    void OnDisconnected();

    /// False when the line is private and its recipient is not in the room. An empty text is ignored.
    bool SendTextMessage(const std::string& text, bool isPrivate, const NullableString& recipientUserId) const;
    /// A client's entry comment, as a private line to the host.
    void SendFirstMessage(const std::string& myNickName, const std::string& comment) const;
    /// For the host. The nick names are those of now, and so empty for a user who has left.
    void SendPreviousChatLogsToNewPlayer(const std::string& newPlayerUserId) const;

    void OnGetTextMessage(const MessageInfo& messageInfo, const NullableString& transferTargetUserId) const;

private:
    static void SendChatMessage(const NullableString& senderUserId, const NullableString& recipientUserId,
                                const NullableString& message, const NullableString& transferTargetUserId = {});

    bool connected_ = false;
    std::string finalChatLogs_;
};

} // namespace velmo

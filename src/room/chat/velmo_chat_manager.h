#pragma once

#include "platform/base/event.h"
#include "platform/net/encoding.h"
#include "platform/scene/one_per_world.h"
#include "room/chat/chat_budget.h"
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
    /// An own line was not sent, or the host did not take it.
    Event<ChatBudget::Refusal> OnMessageRefused;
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

    /// False when the line is private and its recipient is not in the room, or when it would not fit into the log;
    /// the latter is announced. A text of blanks is ignored.
    bool SendTextMessage(const std::string& text, bool isPrivate, const NullableString& recipientUserId);
    /// A client's entry comment, as a private line to the host.
    void SendFirstMessage(const std::string& myNickName, const std::string& comment);
    /// For the host. Each line keeps the nick names that it was said under.
    void SendPreviousChatLogsToNewPlayer(const std::string& newPlayerUserId) const;

    /// For the host, as it passes on a new line from the place given: whether the log has room for it, which it
    /// then takes.
    ChatBudget::Refusal AdmitToLog(const MessageInfo& line, int place);
    void OnLineRefused(ChatBudget::Refusal refusal) { OnMessageRefused.Raise(refusal); }

    void OnGetTextMessage(const MessageInfo& messageInfo, const NullableString& transferTargetUserId);

private:
    /// With the nick names of now.
    static MessageInfo MakeLine(const NullableString& senderUserId, const NullableString& recipientUserId,
                                const NullableString& message);
    /// Through the local player's relay; the host passes it on to those who may read it.
    static void SendChatMessage(const MessageInfo& line, const NullableString& transferTargetUserId = {});

    /// The place of this user's own lines in the budgets: the counselor's on the host, any client's elsewhere.
    static int OwnPlace();

    bool connected_ = false;
    std::string finalChatLogs_;
    /// This user's own lines, by which it refuses one before it is sent as the host would.
    ChatBudget seen_;
    /// On the host: what it has passed on into the room's log, which runs a frame ahead of its own copy.
    ChatBudget relayed_;
};

} // namespace velmo

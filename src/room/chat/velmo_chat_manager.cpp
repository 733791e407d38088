/*
 * Takes this user's text to the host and announces the lines that come back. An outgoing line is
 * checked and counted in this peer's own budget, then handed to the local player's relay;
 * listeners hear of it only through OnGetTextMessage. On the host the same object also keeps the
 * budget of relayed lines and replays the log to newcomers. ConnectChat begins a visit with fresh
 * budgets, and OnDisconnected ends it by collecting the final text.
 */
#include "room/chat/velmo_chat_manager.h"

#include "core/game/velmo_game_manager.h"
#include "platform/system/text.h"
#include "room/chat/velmo_player_text_chat_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "room/connection/velmo_room_manager.h"

#include <algorithm>

namespace velmo {

namespace {

const std::string& MyUserId()
{
    return VelmoGameManager::Instance()->UserId();
}

// Null and empty both mean that no user is named.
bool IsSet(const NullableString& userId)
{
    return userId && !userId->empty();
}

std::string NickNameOrError(std::string_view party, const NullableString& userId)
{
    // A player who is in the room but has no name yet gives an empty string without an error; only
    // an id that matches no player is logged.
    if (const Handle<VelmoPlayerManager> player = VelmoPlayerManager::WithUserId(userId))
        return player->playerNickName.Value().value_or("");
    log::Error("{}[{}]でプレイヤーの特定に失敗", party, userId.value_or(""));
    return {};
}

} // namespace

bool VelmoChatManager::IsFor(const std::string& userId, const MessageInfo& line,
                             const NullableString& transferTargetUserId)
{
    // A target can only narrow the audience. A private line from u1 to u2 with target u3 passes
    // this test for u3, but fails the next one.
    if (IsSet(transferTargetUserId) && transferTargetUserId != userId)
        return false;
    return !line.IsPrivate || line.SenderUserId == userId || line.RecipientUserId == userId;
}

void VelmoChatManager::ConnectChat()
{
    if (std::exchange(connected_, true))
        return;
    // The log's keeper empties its lines on this event, so the two new budgets below start level
    // with an empty log.
    OnChatConnected.Raise();
    finalChatLogs_.clear();
    // The counselor's place is counted apart from the clients'. A limit of 4 therefore gives
    // client places 1 to 3.
    const int clientPlaces = VelmoGameManager::Instance()->Config().roomConfig.MaxPlayerCount() - 1;
    seen_ = ChatBudget(clientPlaces, GetWorld().Time());
    relayed_ = ChatBudget(clientPlaces, GetWorld().Time());
}

ChatBudget::Refusal VelmoChatManager::AdmitToLog(const MessageInfo& line, int place)
{
    // Separate from the sender's own count: a text line the host writes is charged to `seen_` on
    // sending and to `relayed_` here.
    return relayed_.Take(line, place, GetWorld().Time());
}

int VelmoChatManager::OwnPlace()
{
    const Handle<VelmoPlayerManager> me = VelmoPlayerManager::LocalPlayer();
    // A client books its lines under place 1, whichever place the host has given it. That suffices
    // because `seen_` counts nobody else's lines and all client places have equal shares.
    return me && me->IsServer() ? ChatBudget::CounselorPlace : ChatBudget::CounselorPlace + 1;
}

void VelmoChatManager::OnDisconnected()
{
    log::Info("VelmoChatManager.OnDisconnected()");
    connected_ = false;
    // Raised before the final text is fetched, so a handler must not empty the log: the text below
    // is built from the same lines.
    OnChatDisconnected.Raise();
    finalChatLogs_ = OnChatDisconnectedFunc ? OnChatDisconnectedFunc() : "";
    // Covers a visit without lines as well as a missing keeper, so the final text is not empty
    // once a visit has ended.
    if (finalChatLogs_.empty())
        finalChatLogs_ = DefaultChatLogValue;
    // Each line of the log ends in one line break. The default text has none and counts as 0.
    log::Info("チャットログを取得した logs=({}行)", std::ranges::count(finalChatLogs_, '\n'));
}

bool VelmoChatManager::SendTextMessage(const std::string& text, bool isPrivate, const NullableString& recipientUserId)
{
    if (IsBlank(text)) {
        log::Info("本文が空なのでテキストメッセージの送信をキャンセル");
        // True although nothing is sent: false would tell the caller to keep the text, and blanks
        // need no second try.
        return true;
    }
    // The host takes no line from a user who has no name in the room yet, so the text stays in the field.
    if (VelmoRoomManager::LocalPlayerNickName().empty()) {
        log::Info("ニックネームが決まるまで送信しない");
        return false;
    }
    // MakeLine takes a line for private whenever a recipient is set, so a recipient passed along
    // with a public line has to be dropped here.
    const NullableString recipient = isPrivate ? recipientUserId : std::nullopt;
    if (isPrivate && !VelmoPlayerManager::WithUserId(recipient)) {
        log::Warning("A private line was not sent: its recipient is not in the room.");
        return false;
    }
    const MessageInfo line = MakeLine(MyUserId(), recipient, text);
    if (const ChatBudget::Refusal refusal = seen_.Check(line, OwnPlace(), GetWorld().Time());
        refusal != ChatBudget::Refusal::None) {
        log::Warning("A line was not sent: it would not fit into the chat log.");
        OnLineRefused(refusal);
        return false;
    }
    // What was said is never logged.
    log::Info("テキストメッセージ送信 text=(省略) fromUserId={0} toUserId={1} isPrivate={2}", MyUserId(),
              recipient.value_or(""), isPrivate);
    // Charged on sending, not when the line comes back. A line that the host then refuses stays
    // counted here.
    seen_.Spend(line, OwnPlace(), GetWorld().Time());
    SendChatMessage(line);
    return true;
}

void VelmoChatManager::SendFirstMessage(const std::string&, const std::string& comment)
{
    const Handle<VelmoPlayerManager> host = VelmoPlayerManager::HostPlayer();
    if (!host)
        return;
    if (host->IsLocalPlayer())
        return log::Info("自身がホストなのでひとことを送信しない");
    if (comment.empty())
        return log::Info("ひとことが空なので送信しない");
    log::Info("ひとことを送信");
    const MessageInfo line = MakeLine(MyUserId(), host->playerUserId.Value(), comment);
    // Spent without a check, so the entry comment goes out in any case and the host decides
    // whether the log takes it. An oversized one leaves the share empty, not negative.
    seen_.Spend(line, OwnPlace(), GetWorld().Time());
    SendChatMessage(line);
}

void VelmoChatManager::SendPreviousChatLogsToNewPlayer(const std::string& newPlayerUserId) const
{
    log::Info("後から入室したプレイヤーに過去ログを転送 転送先=>[{}]", newPlayerUserId);
    if (!OnOtherPlayerJoined)
        return;
    // Under the names of then: whoever claims a departed user's id now must not relabel that user's lines.
    for (const ChatLog& line : OnOtherPlayerJoined()) {
        // The loop runs over the keeper's own vector, so nothing called from it may append to the
        // log. That holds because the relay does not deliver a replay to the host itself.
        if (IsFor(newPlayerUserId, line))
            SendChatMessage(static_cast<const MessageInfo&>(line), newPlayerUserId);
    }
}

MessageInfo VelmoChatManager::MakeLine(const NullableString& senderUserId, const NullableString& recipientUserId,
                                       const NullableString& message)
{
    // Privacy follows from the recipient alone. A public line gets an empty recipient name without
    // a lookup, which would log an error for the missing id.
    const bool isPrivate = IsSet(recipientUserId);
    return {.SenderUserId = senderUserId,
            .SenderNickName = NickNameOrError("senderUserId", senderUserId),
            .RecipientUserId = recipientUserId,
            .RecipientNickName = isPrivate ? NickNameOrError("recipientUserId", recipientUserId) : "",
            .Message = message,
            .IsPrivate = isPrivate};
}

// The local player must exist by now; it is not tested for here.
void VelmoChatManager::SendChatMessage(const MessageInfo& line, const NullableString& transferTargetUserId)
{
    VelmoPlayerManager::LocalPlayer()->TextChatManager()->CmdSendChatMessage(line, transferTargetUserId);
}

void VelmoChatManager::OnGetTextMessage(const MessageInfo& messageInfo, const NullableString& transferTargetUserId)
{
    if (IsSet(transferTargetUserId)) {
        // The host holds the log that is replayed, so a replay that names its user is somebody's claim to that id.
        if (const Handle<VelmoPlayerManager> me = VelmoPlayerManager::LocalPlayer(); me && me->IsServer())
            return log::Warning("A replay of the chat log came back to the host, and was ignored.");
        // A replayed line is meant for one newcomer. Without this stop, a user who already has the
        // line would log it a second time.
        if (transferTargetUserId != MyUserId())
            return log::Info("自分以外への転送メッセージなので受取処理中断");
        log::Info("転送先指定があり自分と一致[{}]するので受信処理を実施する", MyUserId());
    }
    // The target needs no mention any more: if one is set, it is this user.
    if (!IsFor(MyUserId(), messageInfo))
        return;
    // Raised first, so the log already holds the line when listeners to the second event run. Own
    // lines, replayed ones included, raise only this one.
    OnGetMessage.Raise(messageInfo);
    if (messageInfo.SenderUserId != MyUserId())
        OnGetNewMessageFromOther.Raise();
}

} // namespace velmo

#include "room/chat/velmo_chat_manager.h"

#include "core/game/velmo_game_manager.h"
#include "room/chat/velmo_player_text_chat_manager.h"
#include "room/connection/velmo_player_manager.h"

namespace velmo {

namespace {

const std::string& MyUserId()
{
    return VelmoGameManager::Instance()->UserId();
}

bool IsSet(const NullableString& userId)
{
    return userId && !userId->empty();
}

std::string NickNameOrError(std::string_view party, const NullableString& userId)
{
    if (const Handle<VelmoPlayerManager> player = VelmoPlayerManager::WithUserId(userId))
        return player->playerNickName.Value().value_or("");
    log::Error("{}UserId[{}]でプレイヤーの特定に失敗", party, userId.value_or(""));
    return {};
}

} // namespace

bool VelmoChatManager::IsFor(const std::string& userId, const MessageInfo& line,
                             const NullableString& transferTargetUserId)
{
    if (IsSet(transferTargetUserId) && transferTargetUserId != userId)
        return false;
    return !line.IsPrivate || line.SenderUserId == userId || line.RecipientUserId == userId;
}

void VelmoChatManager::ConnectChat()
{
    if (std::exchange(connected_, true))
        return;
    OnChatConnected.Raise();
    finalChatLogs_.clear();
}

void VelmoChatManager::OnDisconnected()
{
    log::Info("VelmoChatManager.OnDisconnected()");
    connected_ = false;
    OnChatDisconnected.Raise();
    finalChatLogs_ = OnChatDisconnectedFunc ? OnChatDisconnectedFunc() : "";
    if (finalChatLogs_.empty())
        finalChatLogs_ = DefaultChatLogValue;
    log::Info("チャットログを取得した logs={}", finalChatLogs_);
}

bool VelmoChatManager::SendTextMessage(const std::string& text, bool isPrivate,
                                       const NullableString& recipientUserId) const
{
    if (text.empty()) {
        log::Info("本文が空なのでテキストメッセージの送信をキャンセル");
        return true;
    }
    const NullableString recipient = isPrivate ? recipientUserId : std::nullopt;
    if (isPrivate && !VelmoPlayerManager::WithUserId(recipient)) {
        log::Warning("A private line was not sent: its recipient is not in the room.");
        return false;
    }
    log::Info("テキストメッセージ送信 text={0} fromUserId={1} toUserId={2} isPrivate={3}", text, MyUserId(),
              recipient.value_or(""), isPrivate);
    SendChatMessage(MyUserId(), recipient, text);
    return true;
}

void VelmoChatManager::SendFirstMessage(const std::string& myNickName, const std::string& comment) const
{
    const Handle<VelmoPlayerManager> host = VelmoPlayerManager::HostPlayer();
    if (!host)
        return;
    if (host->IsLocalPlayer())
        return log::Info("自身がホストなのでひとことを送信しない");
    if (comment.empty())
        return log::Info("ひとことが空なので送信しない");
    log::Info("ひとことを送信 nickName={} comment={}", myNickName, comment);
    SendChatMessage(MyUserId(), host->playerUserId.Value(), comment);
}

void VelmoChatManager::SendPreviousChatLogsToNewPlayer(const std::string& newPlayerUserId) const
{
    log::Info("後から入室したプレイヤーに過去ログを転送 転送先=>[{}]", newPlayerUserId);
    if (!OnOtherPlayerJoined)
        return;
    for (const ChatLog& line : OnOtherPlayerJoined()) {
        if (IsFor(newPlayerUserId, line))
            SendChatMessage(line.SenderUserId, line.RecipientUserId, line.Message, newPlayerUserId);
    }
}

void VelmoChatManager::SendChatMessage(const NullableString& senderUserId, const NullableString& recipientUserId,
                                       const NullableString& message, const NullableString& transferTargetUserId)
{
    const bool isPrivate = IsSet(recipientUserId);
    const MessageInfo line{.SenderUserId = senderUserId,
                           .SenderNickName = NickNameOrError("sender", senderUserId),
                           .RecipientUserId = recipientUserId,
                           .RecipientNickName = isPrivate ? NickNameOrError("recipient", recipientUserId) : "",
                           .Message = message,
                           .IsPrivate = isPrivate};
    VelmoPlayerManager::LocalPlayer()->TextChatManager()->CmdSendChatMessage(line, transferTargetUserId);
}

void VelmoChatManager::OnGetTextMessage(const MessageInfo& messageInfo,
                                        const NullableString& transferTargetUserId) const
{
    if (IsSet(transferTargetUserId)) {
        if (transferTargetUserId != MyUserId())
            return log::Info("自分以外への転送メッセージなので受取処理中断");
        log::Info("転送先指定があり自分と一致[{}]するので受信処理を実施する", MyUserId());
    }
    if (!IsFor(MyUserId(), messageInfo))
        return;
    OnGetMessage.Raise(messageInfo);
    if (messageInfo.SenderUserId != MyUserId())
        OnGetNewMessageFromOther.Raise();
}

} // namespace velmo

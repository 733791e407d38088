#include "room/chat/velmo_player_text_chat_manager.h"

#include "platform/base/log.h"
#include "platform/system/text.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/velmo_player_manager.h"

namespace velmo {

namespace {

std::string_view Why(ChatBudget::Refusal refusal)
{
    switch (refusal) {
    case ChatBudget::Refusal::TooLong: return "its text is too long";
    case ChatBudget::Refusal::SenderSpent: return "its sender's place has used up its share of the chat log for now";
    case ChatBudget::Refusal::LogFull: return "its sender's part of the chat log is full";
    default: return "";
    }
}

} // namespace

std::nullopt_t VelmoPlayerTextChatManager::Drop(std::string_view why) const
{
    if (dropsLogged_.insert(why).second)
        log::Error("A chat line from {} was dropped: {}.", Identity().Owner()->ToString(), why);
    return std::nullopt;
}

void VelmoPlayerTextChatManager::Relay(const Line& line, const NullableString& transferTargetUserId) const
{
    // Any line may be passed on or replayed under the longest name, however short the sender's is now.
    Identity().Owner()->Surcharge(VelmoPlayerManager::LongestNickName);
    if (!line) {
        Drop("it has no record");
        return;
    }
    // The host's own object carries the counselor's lines and the replays, whose senders are other users.
    if (IsLocalPlayer() && !transferTargetUserId.value_or("").empty())
        return Deliver(*line, transferTargetUserId);
    const Line checked = IsLocalPlayer() ? line : Vetted(*line);
    if (checked && IsTakenIntoLog(*checked))
        Deliver(*checked, std::nullopt);
}

VelmoPlayerTextChatManager::Line VelmoPlayerTextChatManager::Vetted(const MessageInfo& line) const
{
    const VelmoPlayerManager& sender = *Object().GetComponent<VelmoPlayerManager>();
    const VelmoPlayerManager& host = *VelmoPlayerManager::LocalPlayer();
    const bool isPrivate = !line.RecipientUserId.value_or("").empty();
    if (!line.SenderUserId || line.SenderUserId != sender.playerUserId.Value())
        return Drop("its sender is not the user of that connection");
    // One beyond the room's limit has only to leave, and hears nothing either.
    if (!sender.HearsTheChat())
        return Drop("its sender holds no place in the room");
    // A line under no name would stand nameless in the log, and reach the screens out of order, once a name came.
    if (sender.playerNickName.Value().value_or("").empty())
        return Drop("its sender has no nick name yet");
    if (IsBlank(line.Message.value_or("")))
        return Drop("it has no text");
    // Such a line would pass the counselor, and the log, by.
    if (isPrivate && line.RecipientUserId != host.playerUserId.Value())
        return Drop("it is private, but not to the host");

    return MessageInfo{.SenderUserId = line.SenderUserId,
                       .SenderNickName = sender.playerNickName.Value().value_or(""),
                       .RecipientUserId = line.RecipientUserId,
                       .RecipientNickName = isPrivate ? host.playerNickName.Value().value_or("") : "",
                       .Message = OnOneLine(*line.Message),
                       .IsPrivate = isPrivate};
}

bool VelmoPlayerTextChatManager::IsTakenIntoLog(const MessageInfo& line) const
{
    const std::optional<int> place = Object().GetComponent<VelmoPlayerManager>()->ChatPlace();
    const ChatBudget::Refusal refusal = VelmoChatManager::Instance()->AdmitToLog(line, place.value_or(-1));
    if (refusal == ChatBudget::Refusal::None)
        return true;
    Drop(Why(refusal));
    if (IsLocalPlayer())
        VelmoChatManager::Instance()->OnLineRefused(refusal);
    else
        RpcChatLineRefused(Identity().Owner(), static_cast<int>(refusal));
    return false;
}

void VelmoPlayerTextChatManager::Deliver(const MessageInfo& line, const NullableString& transferTargetUserId) const
{
    // A client that has yet to give its user id gets the line with the replay. One beyond the room's limit gets
    // neither, even if it stays on when told to leave. A replay goes to the newcomer, never back to the host.
    const bool isReplay = !transferTargetUserId.value_or("").empty();
    const auto isAddressed = [&](const NetworkConnection& client) {
        const Handle<VelmoPlayerManager> player = VelmoPlayerManager::Of(client);
        return player && player->playerUserId.Value() && player->HearsTheChat() && !(isReplay && client.IsLocal())
            && VelmoChatManager::IsFor(*player->playerUserId.Value(), line, transferTargetUserId);
    };
    RpcReceiveChatMessage.Where(isAddressed, line, transferTargetUserId);
}

void VelmoPlayerTextChatManager::Receive(const Line& line, const NullableString& transferTargetUserId) const
{
    if (line)
        VelmoChatManager::Instance()->OnGetTextMessage(*line, transferTargetUserId);
}

void VelmoPlayerTextChatManager::HearRefusal(int refusal) const
{
    constexpr int first = static_cast<int>(ChatBudget::Refusal::TooLong);
    constexpr int last = static_cast<int>(ChatBudget::Refusal::LogFull);
    if (IsLocalPlayer() && refusal >= first && refusal <= last)
        VelmoChatManager::Instance()->OnLineRefused(static_cast<ChatBudget::Refusal>(refusal));
}

} // namespace velmo

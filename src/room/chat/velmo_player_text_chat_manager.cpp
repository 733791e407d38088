#include "room/chat/velmo_player_text_chat_manager.h"

#include "platform/base/log.h"
#include "platform/system/text.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/velmo_player_manager.h"

namespace velmo {

namespace {

std::nullopt_t Drop(std::string_view why)
{
    log::Error("A client's chat line was dropped: {}.", why);
    return std::nullopt;
}

} // namespace

void VelmoPlayerTextChatManager::Relay(const Line& line, const NullableString& transferTargetUserId) const
{
    // Any line may be passed on or replayed under the longest name, however short the sender's is now.
    Identity().Owner()->Surcharge(VelmoPlayerManager::LongestNickName);
    if (!line)
        Drop("it has no record");
    else if (IsLocalPlayer())
        Deliver(*line, transferTargetUserId);
    else if (const Line vetted = Vetted(*line))
        Deliver(*vetted, std::nullopt);
}

VelmoPlayerTextChatManager::Line VelmoPlayerTextChatManager::Vetted(const MessageInfo& line) const
{
    const VelmoPlayerManager& sender = *Object().GetComponent<VelmoPlayerManager>();
    const VelmoPlayerManager& host = *VelmoPlayerManager::LocalPlayer();
    const bool isPrivate = !line.RecipientUserId.value_or("").empty();
    if (!line.SenderUserId || line.SenderUserId != sender.playerUserId.Value())
        return Drop("its sender is not the user of that connection");
    if (line.Message.value_or("").empty())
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

void VelmoPlayerTextChatManager::Deliver(const MessageInfo& line, const NullableString& transferTargetUserId) const
{
    // A client that has yet to give its user id gets the line with the replay. One beyond the room's limit gets
    // neither, even if it stays on when told to leave.
    const auto isAddressed = [&](const NetworkConnection& client) {
        const Handle<VelmoPlayerManager> player = VelmoPlayerManager::Of(client);
        return player && player->playerUserId.Value() && player->HearsTheChat()
            && VelmoChatManager::IsFor(*player->playerUserId.Value(), line, transferTargetUserId);
    };
    RpcReceiveChatMessage.Where(isAddressed, line, transferTargetUserId);
}

void VelmoPlayerTextChatManager::Receive(const Line& line, const NullableString& transferTargetUserId) const
{
    if (line)
        VelmoChatManager::Instance()->OnGetTextMessage(*line, transferTargetUserId);
}

} // namespace velmo

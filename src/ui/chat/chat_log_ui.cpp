#include "ui/chat/chat_log_ui.h"

#include "platform/scene/scene_object.h"
#include "room/connection/velmo_room_manager.h"

namespace velmo {

namespace {

constexpr int BubbleLineLength = 13;

/// The UTF-16 units of the character that this UTF-8 byte begins; 0 for a byte that continues one.
int UnitsBegunBy(unsigned char byte)
{
    if ((byte & 0xC0) == 0x80)
        return 0;
    return byte >= 0xF0 ? 2 : 1;
}

} // namespace

void ChatLogUI::SetLog(const std::string& senderNickName, const std::string& message, bool isMine,
                       const std::string& recipientNickName)
{
    // Neither what was said nor a nick name goes into the log.
    log::Info("チャットログUI生成 isMine={0} isPrivate={1}", isMine, !recipientNickName.empty());
    nameText->text = senderNickName;
    messageText->text = InsertLineBreaks(message, BubbleLineLength);
    background->sprite = isMine ? myBackgroundSprite : otherBackgroundSprite;
    privateText->Object().SetActive(!recipientNickName.empty());
    if (!recipientNickName.empty())
        privateText->text = (isMine ? recipientNickName : VelmoRoomManager::LocalPlayerNickName()) + "に送信";
}

std::string ChatLogUI::InsertLineBreaks(std::string_view text, int lineLength)
{
    std::string broken;
    int unitsInLine = 0;
    for (const char byte : text) {
        const int units = UnitsBegunBy(static_cast<unsigned char>(byte));
        if (units > 0 && unitsInLine > 0 && unitsInLine + units > lineLength) {
            broken += '\n';
            unitsInLine = 0;
        }
        unitsInLine += units;
        broken += byte;
    }
    return broken;
}

} // namespace velmo

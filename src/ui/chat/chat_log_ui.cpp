/*
 * Fills one chat bubble and wraps its message by whole graphemes, so that the label receives text
 * with its line breaks already in it.
 */
#include "ui/chat/chat_log_ui.h"

#include "platform/scene/scene_object.h"
#include "platform/system/graphemes.h"
#include "room/connection/velmo_room_manager.h"

namespace velmo {

namespace {

constexpr int BubbleLineLength = 13;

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
    // For another's line the given recipient only marks it as private; the label then names the
    // local player.
    if (!recipientNickName.empty())
        privateText->text = (isMine ? recipientNickName : VelmoRoomManager::LocalPlayerNickName()) + "に送信";
}

std::string ChatLogUI::InsertLineBreaks(std::string_view text, int lineLength)
{
    std::string broken;
    int unitsInLine = 0;
    for (const Grapheme& grapheme : SplitGraphemes(text)) {
        // A line that is still empty takes any grapheme, so an overlong one leaves no blank line
        // before it. With a limit of 13, a two-unit emoji after 12 units would make 14 and starts
        // the next line.
        if (unitsInLine > 0 && unitsInLine + grapheme.units > lineLength) {
            broken += '\n';
            unitsInLine = 0;
        }
        unitsInLine += grapheme.units;
        broken += grapheme.text;
    }
    return broken;
}

} // namespace velmo

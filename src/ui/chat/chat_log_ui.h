#pragma once

#include "platform/controls/image.h"
#include "platform/controls/label.h"

namespace velmo {

/// One bubble of the chat panel. The view tells by the background's sprite on which side it belongs.
class ChatLogUI : public Component {
public:
    Handle<Image> background;
    Sprite myBackgroundSprite;
    Sprite otherBackgroundSprite;
    Handle<Label> nameText;
    Handle<Label> messageText;
    Handle<Label> privateText;

    /// `recipientNickName` is empty for a public line.
    void SetLog(const std::string& senderNickName, const std::string& message, bool isMine,
                const std::string& recipientNickName);

    /// Breaks UTF-8 text into lines of `lineLength` UTF-16 units. A line ends earlier rather than split a character as
    /// a reader sees it, such as an emoji with its skin tone; one longer than a line stands on a line of its own.
    static std::string InsertLineBreaks(std::string_view text, int lineLength);
};

} // namespace velmo

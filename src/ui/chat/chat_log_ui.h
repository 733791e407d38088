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

    /// Breaks valid UTF-8 after every `lineLength` UTF-16 units, or one unit earlier to keep a surrogate pair whole.
    static std::string InsertLineBreaks(std::string_view text, int lineLength);
};

} // namespace velmo

/*
 * Draws a chat's input row and its latest lines. The lines come from the chat's event and not from
 * the send button, so an own line appears once the chat raises it. Start has to run first, since
 * it finds the chat and subscribes AddLine.
 */
#include "room/prototypes/text_chat_gui.h"

#include "platform/system/text.h"

namespace velmo {

namespace {

constexpr std::size_t ShownLines = 8;
constexpr int MaxRecipientLength = 25;
constexpr int MaxMessageLength = 60;

} // namespace

void TextChatGUI::Start()
{
    chat_ = Object().GetComponent<VoiceCommsTextChat>();
    chat_->OnTextMessageReceived.Subscribe(this, &TextChatGUI::AddLine);
    recipient_ = chat_->PublicChannelName;
}

void TextChatGUI::OnDebugGui(DebugGui& gui)
{
    // The history is dropped with the connection, and no controls are drawn without one.
    if (!chat_->IsConnected())
        return lines_.clear();
    const float row = static_cast<float>(GetWorld().screen.size.height) - 54;
    recipient_ = gui.TextField({10, row, 90, 44}, recipient_, MaxRecipientLength);
    message_ = gui.TextField({106, row, 260, 44}, message_, MaxMessageLength);
    // The text goes out as a copy because AddLine clears message_ before it formats the line,
    // which would come out empty if it referred to the field.
    if (gui.Button({372, row, 70, 44}, "送信"))
        chat_->SendTextMessage(recipient_, std::string(message_));

    std::string text = "チャット";
    for (const std::string& line : lines_)
        text += "\n" + line;
    gui.Label({10, 160, 432, 180}, text);
}

void TextChatGUI::AddLine(const std::string& sender, bool isPrivate, const std::string& recipient,
                          const std::string& message)
{
    // Only now, so that a line which could not be sent stays in its field.
    if (sender == chat_->GetVoiceName())
        message_.clear();
    lines_.push_back(OnOneLine(Format("{} → {}{}: {}", sender, recipient, isPrivate ? "（個別）" : "", message)));
    if (lines_.size() > ShownLines)
        lines_.pop_front();
}

} // namespace velmo

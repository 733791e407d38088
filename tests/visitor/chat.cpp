/*
 * Writes the planned lines into the chat, first to everyone and then in private, and reports the
 * bubbles that appear. Sending and watching share a count of own bubbles, by which a sent line is
 * known to have arrived.
 */
#include "visitor/visitor.h"

#include "platform/controls/button.h"
#include "platform/system/text.h"
#include "ui/chat/chat_log_ui.h"

namespace velmo::test {

void Visitor::Chat()
{
    // Not by the pointer, which would wait in vain for the button when the room closes in this very moment.
    {
        const World::Scope scope(world_);
        window_.Find("ChatButton")->GetComponent<Button>()->Click();
    }
    RequireRoom();
    for (const std::string& text : plan_.publicLines)
        Send(text);
    if (plan_.privateLines.empty())
        return;
    if (!window_.Shows("PrivateToggle"))
        throw std::runtime_error("only a client can whisper");
    window_.Click("PrivateToggle");
    for (const std::string& text : plan_.privateLines)
        Send(text);
}

void Visitor::Send(const std::string& text)
{
    // Taken before typing, so that even a bubble that appears at once counts as new. Counting also
    // works when the same text is sent twice.
    const int sent = ownBubbles_;
    window_.Type("ChatField", text);
    window_.Press(Qt::Key_Return);
    // An empty text waits for no bubble. A closing room ends the wait too, and the check below
    // deals with it.
    window_.WaitUntil("the own bubble",
                      [&] { return text.empty() || ownBubbles_ > sent || !window_.Shows("CounselingRoom"); });
    RequireRoom();
}

void Visitor::WatchBubbles()
{
    if (!bubbleArea_)
        bubbleArea_ = window_.Find("Bubbles");
    // `bubbles_` keeps its place between calls, so a bubble is reported once. Own ones are known
    // by their background, not by the name, which others could share.
    for (; bubbleArea_ && bubbles_ < bubbleArea_->ChildCount(); ++bubbles_) {
        const ChatLogUI& bubble = *bubbleArea_->Child(bubbles_).GetComponent<ChatLogUI>();
        if (bubble.background->sprite == bubble.myBackgroundSprite)
            ++ownBubbles_;
        Say(Format("bubble: {}: {}", bubble.nameText->text, ReplaceAll(bubble.messageText->text, "\n", "")));
    }
}

} // namespace velmo::test

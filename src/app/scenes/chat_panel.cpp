/*
 * Builds the chat panel and hands its controls to the `VelmoChatUIManager` that sits on it. The
 * panel is created inactive and is also the manager's `chatGroupRoot`, so switching that root
 * switches the manager's own object. Message bubbles are not built here: the manager gets
 * `BuildBubble` as its template.
 */
#include "app/scenes/chat_panel.h"

#include "app/scenes/bouncing_button.h"
#include "ui/chat/chat_log_ui.h"

namespace velmo {

namespace {

// Puts the parts of a bubble on whichever object it is given. Both tails are supplied, as the
// sender is not known here.
void BuildBubble(SceneObject& object)
{
    auto& bubble = object.AddComponent<ChatLogUI>();
    bubble.background = object.AddComponent<Image>();
    bubble.myBackgroundSprite = Sprite::FromIcon("tail-right");
    bubble.otherBackgroundSprite = Sprite::FromIcon("tail-left");
    bubble.nameText = AddLabel(object, "Sender");
    bubble.messageText = AddLabel(object, "Message");
    bubble.privateText = AddLabel(object, "PrivateMark");
}

} // namespace

VelmoChatUIManager& AddChatPanel(SceneObject& screen)
{
    SceneObject& panel = screen.AddChild("ChatPanel", false);
    auto& chat = panel.AddComponent<VelmoChatUIManager>();
    chat.chatGroupRoot = panel;
    chat.closeButton = AddBouncingButton(panel, "CloseChatButton", "チャットを閉じる");
    chat.logArea = panel.AddChild("Bubbles");
    chat.scrollView = chat.logArea->AddComponent<ScrollView>();
    chat.chatLogTemplate = BuildBubble;
    // The role is not known here either, so the controls for both are built.
    chat.privateSendToggle = Add<Toggle>(panel.AddChild("ClientChoice"), "PrivateToggle");
    chat.sendTargetDropdown = Add<Dropdown>(panel.AddChild("CounselorChoice"), "SendTargetDropdown");
    chat.recipientLeftNotice = AddLabel(panel, "RecipientLeft", "この方は退室したため送信できません").Object();
    chat.sendRefusedNotice = AddLabel(panel, "SendRefused");
    chat.sendRefusedNotice->Object().SetActive(false);
    chat.chatInputField = Add<InputField>(panel, "ChatField");
    chat.sendChatButton = AddBouncingButton(panel, "SendChatButton", "送信");
    return chat;
}

} // namespace velmo

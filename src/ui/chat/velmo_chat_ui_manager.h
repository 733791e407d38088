#pragma once

#include "common/message_info.h"
#include "platform/controls/button.h"
#include "platform/controls/dropdown.h"
#include "platform/controls/input_field.h"
#include "platform/controls/label.h"
#include "platform/controls/scroll_view.h"
#include "platform/controls/toggle.h"
#include "room/chat/chat_budget.h"

#include <deque>

namespace velmo {

/// The chat panel: the bubbles, the line being typed and the choice of who gets it. What arrives while the panel is
/// hidden waits until it is shown.
class VelmoChatUIManager : public Component {
public:
    static constexpr auto DropDownLabelPostfix = "のみに送信する";

    Handle<InputField> chatInputField;
    /// A client's choice and the counselor's. Each is shown and hidden by way of its parent.
    Handle<Toggle> privateSendToggle;
    Handle<Dropdown> sendTargetDropdown;
    /// Shown while the counselor's chosen recipient is not in the room.
    Handle<SceneObject> recipientLeftNotice;
    /// Says why the last line was not sent, until the next one is.
    Handle<Label> sendRefusedNotice;
    Handle<Button> sendChatButton;
    /// Optional.
    Handle<Button> closeButton;
    Handle<SceneObject> chatGroupRoot;
    /// Gives its object a `ChatLogUI`.
    ObjectTemplate chatLogTemplate;
    Handle<SceneObject> logArea;
    Handle<ScrollView> scrollView;
    /// For looking at the bubbles alone: own lines appear as another's, and every line as private.
    bool forceSimulateFromOther = false;
    bool forceSimulateAsPrivate = false;

    /// At the beginning of each visit. The panel need never have been shown.
    void Init();

private:
    struct SendTarget {
        std::string userId;
        std::string nickName;
    };

    void OnCreate() override;
    void OnEnable() override;
    void RunWhenShown(std::string_view what, std::function<void()> task);

    // The bubbles.
    void UpdateChatLog(const MessageInfo& info);
    Routine AddBubble(MessageInfo info);
    void RemoveChatLogs();

    // Sending, in send_target.cpp as far as it is about the recipient.
    void SendChat();
    void ShowRefusal(ChatBudget::Refusal refusal);
    void OnEndEditSendChatInputField();
    bool IsPrivate() const;
    std::optional<std::string> CurrentRecipientUserId() const;
    void ResetSendTarget();
    void SetPrivateSendValue(bool isPrivate) const;
    void OnSendTargetDropdownValueChanged(int value);
    void UpdateSendTargetDropdownOptions();
    Routine RebuildSendTargets();
    /// The others in the room, and the chosen one even after leaving: only the user ends a private choice.
    std::vector<SendTarget> ListSendTargets() const;

    /// The users behind the dropdown's options from the second on.
    std::vector<SendTarget> sendTargets_;
    /// None for everyone.
    std::optional<std::string> _savedSendTargetUserId;
    bool _initialized = false;
    std::deque<std::function<void()>> taskQueue;
};

} // namespace velmo

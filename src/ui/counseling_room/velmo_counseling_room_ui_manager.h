#pragma once

#include "platform/controls/button.h"
#include "platform/controls/image.h"

namespace velmo {

class VelmoChatUIManager;
class VelmoVoiceChatUIManager;

/// The screen that is shown while the user is in a room. Its object also carries the chat manager and the voice
/// controls.
class VelmoCounselingRoomUIManager : public Component {
public:
    /// Unusable until the chat connects.
    Handle<Button> openChatButton;
    Handle<Button> openSettingButton;
    /// Optional.
    Handle<Button> closeSettingButton;
    Handle<SceneObject> chatButtonBadge;
    Handle<Button> leaveButton;
    Handle<VelmoChatUIManager> chatPanel;
    /// The scale of its parent is the debug zoom.
    Handle<Image> myPreviewBackground;
    /// It can hide itself, so its active flag alone says whether it is shown.
    Handle<SceneObject> settingPanel;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDebugGui(DebugGui& gui) override;

    VelmoVoiceChatUIManager& VoiceChatManager() const;

    void OnOpenChatButtonClicked();
    void ShowChatBadge(bool show);
    void OnOpenSettingButtonClicked() { ShowSettingPanel(!settingPanel->IsActive()); }
    void OnCloseSettingButtonClicked() { ShowSettingPanel(false); }
    void ShowSettingPanel(bool show);
    void OnLeaveButtonClicked();
    void AcceptLeaveRoom();

    void OnLeftRoom();
    void OnGetNewMessageFromOther();
    void OnChatConnected() { openChatButton->interactable = true; }
    void OnChatDisconnected() { HidePanels(); }
    void HidePanels();
    void OnBackgroundUpdated(const Image& image);
};

} // namespace velmo

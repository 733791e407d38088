/*
 * Puts together the screen shown during a session: buttons, own preview, name labels, transfer
 * bars, chat and voice control. Most parts come from helpers that work on the same screen object,
 * and its manager component keeps references to those it has to steer. The settings panel is not
 * built here but passed in, because other screens use it too.
 */
#include "app/scenes/room_screen.h"

#include "app/scenes/bouncing_button.h"
#include "app/scenes/chat_panel.h"
#include "app/scenes/expression_controls.h"
#include "app/scenes/room_stage.h"
#include "app/scenes/settings_panel.h"
#include "app/scenes/voice_control.h"
#include "room/chat/velmo_chat_log_exporter.h"
#include "room/chat/velmo_chat_manager.h"
#include "ui/counseling_room/velmo_counseling_room_ui_manager.h"

namespace velmo {

SceneObject& AddRoomScreen(SceneObject& root, SceneObject& settingsPanel, PlatformEnum platform)
{
    SceneObject& object = root.AddChild("CounselingRoom", false);
    auto& screen = object.AddComponent<VelmoCounselingRoomUIManager>();
    screen.openSettingButton = AddBouncingButton(object, "RoomSettingButton", "設定");
    screen.leaveButton = AddBouncingButton(object, "LeaveButton", "退室");
    screen.myPreviewBackground = AddImage(object.AddChild("OwnPreview"), "PreviewBackground");
    screen.settingPanel = settingsPanel;

    AddRoomStage(object);
    object.AddComponent<VelmoChatManager>();
    object.AddComponent<VelmoChatLogExporter>();
    screen.chatPanel = AddChatPanel(object);
    screen.openChatButton = AddBouncingButton(object, "ChatButton", "チャット");
    // The chat button is visible but cannot be pressed at first. This function does not enable it,
    // so that is left to code that runs later.
    screen.openChatButton->interactable = false;
    screen.chatButtonBadge = screen.openChatButton->Object().AddChild("UnreadBadge", false);

    AddVoiceControl(object);
    AddExpressionControls(object, platform);
    if (platform == PlatformEnum::Desktop) {
        // Only the desktop's settings panel contains this button, and it is found by name. The
        // panel must therefore be built first, for the same platform, and a new name has to be
        // changed in AddSettingsPanel as well.
        screen.closeSettingButton = settingsPanel.Find("CloseSettingsButton")->GetComponent<Button>();
        AddDesktopTrackingPanel(object);
    }
    return object;
}

} // namespace velmo

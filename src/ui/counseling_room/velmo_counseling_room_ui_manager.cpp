/*
 * Ties the buttons and panels of the counseling room's screen to the managers for the room, chat,
 * voice and background. `OnCreate` makes the subscriptions, and `OnEnable` sets the opening state:
 * panels closed, badge off and the chat panel prepared. Badge and chat panel depend on each other,
 * since a message from someone else raises the badge only while the panel is closed, and opening
 * the panel clears it.
 */
#include "ui/counseling_room/velmo_counseling_room_ui_manager.h"

#include "core/game/velmo_game_manager.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/velmo_room_manager.h"
#include "room/sync/velmo_background_manager.h"
#include "ui/chat/velmo_chat_ui_manager.h"
#include "ui/voice/velmo_voice_chat_ui_manager.h"

namespace velmo {

namespace {

constexpr float DebugPreviewZoom = 5;
constexpr int DebugLabelFontSize = 12;

VelmoGameManager& Game()
{
    return *VelmoGameManager::Instance();
}

} // namespace

void VelmoCounselingRoomUIManager::OnCreate()
{
    using Self = VelmoCounselingRoomUIManager;
    openChatButton->onClick.Subscribe(this, &Self::OnOpenChatButtonClicked);
    openSettingButton->onClick.Subscribe(this, &Self::OnOpenSettingButtonClicked);
    if (closeSettingButton)
        closeSettingButton->onClick.Subscribe(this, &Self::OnCloseSettingButtonClicked);
    leaveButton->onClick.Subscribe(this, &Self::OnLeaveButtonClicked);

    Game().RoomManager<VelmoRoomManager>()->OnRoomDisconnected.Subscribe(this, &Self::OnLeftRoom);
    VelmoBackgroundManager::Instance()->OnBackgroundUpdated.Subscribe(this, &Self::OnBackgroundUpdated);

    // Not in `Start`: on the first visit the chat connects before any start callback has run.
    VelmoChatManager& chat = *Object().GetComponent<VelmoChatManager>();
    chat.OnGetNewMessageFromOther.Subscribe(this, &Self::OnGetNewMessageFromOther);
    chat.OnChatConnected.Subscribe(this, &Self::OnChatConnected);
    chat.OnChatDisconnected.Subscribe(this, &Self::OnChatDisconnected);
}

void VelmoCounselingRoomUIManager::OnEnable()
{
    HidePanels();
    ShowChatBadge(false);
    // Comes before `chatPanel->Init()`, which reaches the chat manager through `Instance()` to
    // subscribe to it.
    Object().GetComponent<VelmoChatManager>()->ClaimInstance();
    // Applies the image that is already set, without waiting for the next change to be announced.
    OnBackgroundUpdated(VelmoBackgroundManager::Instance()->BackgroundImage());
    chatPanel->Init();
}

void VelmoCounselingRoomUIManager::Update()
{
    if (!Game().Config().DebugMode() || !GetWorld().input.WentDown(Key::Space))
        return;
    Vector3& scale = myPreviewBackground->Object().Parent()->transform.localScale;
    // Space switches the preview between 1 and 5 times its size. Any scale other than exactly 1
    // goes back to 1.
    const float zoom = scale.x == 1 ? DebugPreviewZoom : 1;
    scale = {zoom, zoom, zoom};
}

void VelmoCounselingRoomUIManager::OnDebugGui(DebugGui& gui)
{
    if (Game().Config().DebugMode())
        gui.Label({10, 10, 800, 300}, "[デバッグ]ルームID=" + Game().RoomId(), DebugGui::Yellow, DebugLabelFontSize);
}

// The voice chat component must sit on the same object as this one, because the result is used
// without a check.
VelmoVoiceChatUIManager& VelmoCounselingRoomUIManager::VoiceChatManager() const
{
    return *Object().GetComponent<VelmoVoiceChatUIManager>();
}

void VelmoCounselingRoomUIManager::OnOpenChatButtonClicked()
{
    // The one button both opens and closes the panel. Closing ends early below, as the badge and
    // the focus matter only on opening.
    const bool show = !chatPanel->Object().IsActive();
    chatPanel->Object().SetActive(show);
    log::Info("Chat panel is {}", show ? "shown" : "hidden");
    if (!show)
        return;
    ShowChatBadge(false);
    // On a phone the focus would raise the keyboard over what the user came to read.
    if (Game().Config().Platform() == PlatformEnum::Desktop)
        chatPanel->chatInputField->Select();
}

void VelmoCounselingRoomUIManager::ShowChatBadge(bool show)
{
    chatButtonBadge->SetActive(show);
    log::Info("Chat badge is {}", show ? "shown" : "hidden");
}

void VelmoCounselingRoomUIManager::ShowSettingPanel(bool show)
{
    settingPanel->SetActive(show);
    log::Info("Setting panel is {}", show ? "shown" : "hidden");
}

void VelmoCounselingRoomUIManager::OnLeaveButtonClicked()
{
    log::Info("Leave button is clicked. Showing confirmation dialog.");
    // Nothing is left yet at this point. The dialog gets `AcceptLeaveRoom` as its callback, and
    // only that starts the leaving.
    Game().ShowDialog("本当に通話を\n終了してよいですか", true, {this, &VelmoCounselingRoomUIManager::AcceptLeaveRoom});
}

void VelmoCounselingRoomUIManager::AcceptLeaveRoom()
{
    Game().LeaveCounSelingRoom();
}

// Follows the room's disconnect event and not the leave button, so a disconnect that no click
// began reaches the voice chat as well.
void VelmoCounselingRoomUIManager::OnLeftRoom()
{
    VoiceChatManager().OnDisconnected();
}

void VelmoCounselingRoomUIManager::OnGetNewMessageFromOther()
{
    if (!chatPanel->Object().IsActive())
        ShowChatBadge(true);
}

void VelmoCounselingRoomUIManager::HidePanels()
{
    chatPanel->Object().SetActive(false);
    settingPanel->SetActive(false);
}

void VelmoCounselingRoomUIManager::OnBackgroundUpdated(const Image& image)
{
    // Sprite and aspect ratio change together, or the new image would be drawn in the proportions
    // of the last one.
    myPreviewBackground->sprite = image.sprite;
    myPreviewBackground->aspectRatio = image.aspectRatio;
}

} // namespace velmo

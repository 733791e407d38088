#include "ui/counseling_room/velmo_counseling_room_ui_manager.h"

#include "core/game/velmo_game_manager.h"
#include "room/connection/velmo_room_manager.h"
#include "room/sync/velmo_background_manager.h"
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
    openSettingButton->onClick.Subscribe(this, &Self::OnOpenSettingButtonClicked);
    if (closeSettingButton)
        closeSettingButton->onClick.Subscribe(this, &Self::OnCloseSettingButtonClicked);
    leaveButton->onClick.Subscribe(this, &Self::OnLeaveButtonClicked);

    Game().RoomManager<VelmoRoomManager>()->OnRoomDisconnected.Subscribe(this, &Self::OnLeftRoom);
    VelmoBackgroundManager::Instance()->OnBackgroundUpdated.Subscribe(this, &Self::OnBackgroundUpdated);
}

void VelmoCounselingRoomUIManager::OnEnable()
{
    settingPanel->SetActive(false);
    OnBackgroundUpdated(VelmoBackgroundManager::Instance()->BackgroundImage());
}

void VelmoCounselingRoomUIManager::Update()
{
    if (!Game().Config().DebugMode() || !GetWorld().input.WentDown(Key::Space))
        return;
    Vector3& scale = myPreviewBackground->Object().Parent()->transform.localScale;
    const float zoom = scale.x == 1 ? DebugPreviewZoom : 1;
    scale = {zoom, zoom, zoom};
}

void VelmoCounselingRoomUIManager::OnDebugGui(DebugGui& gui)
{
    if (Game().Config().DebugMode())
        gui.Label({10, 10, 800, 300}, "[デバッグ]ルームID=" + Game().RoomId(), DebugGui::Yellow, DebugLabelFontSize);
}

VelmoVoiceChatUIManager& VelmoCounselingRoomUIManager::VoiceChatManager() const
{
    return *Object().GetComponent<VelmoVoiceChatUIManager>();
}

void VelmoCounselingRoomUIManager::ShowSettingPanel(bool show)
{
    settingPanel->SetActive(show);
    log::Info("Setting panel is {}", show ? "shown" : "hidden");
}

void VelmoCounselingRoomUIManager::OnLeaveButtonClicked()
{
    log::Info("Leave button is clicked. Showing confirmation dialog.");
    Game().ShowDialog("本当に通話を\n終了してよいですか", true, {this, &VelmoCounselingRoomUIManager::AcceptLeaveRoom});
}

void VelmoCounselingRoomUIManager::AcceptLeaveRoom()
{
    Game().LeaveCounSelingRoom();
}

void VelmoCounselingRoomUIManager::OnLeftRoom()
{
    VoiceChatManager().OnDisconnected();
}

void VelmoCounselingRoomUIManager::OnBackgroundUpdated(const Image& image)
{
    myPreviewBackground->sprite = image.sprite;
    myPreviewBackground->aspectRatio = image.aspectRatio;
}

} // namespace velmo

#include "ui/enter_room/velmo_enter_room_ui_manager.h"

#include "core/game/velmo_game_manager.h"
#include "platform/system/preference_store.h"
#include "room/connection/velmo_room_manager.h"

#include <array>

namespace velmo {

namespace {

constexpr const char* LegacyNickNameKey = "NickName";

/// What the debug control steps through; the empty one stands for the room of the login.
constexpr std::array roomIDs{"",         "11111111", "22222222", "33333333", "44444444",
                             "55555555", "66666666", "77777777", "88888888", "99999999"};

VelmoRoomManager& RoomManager()
{
    return *VelmoGameManager::Instance()->RoomManager<VelmoRoomManager>();
}

} // namespace

void VelmoEnterRoomUIManager::Initialize(const std::string& roomId, Callback<> onEnterRoom)
{
    roomIdLabel->text = roomId;
    RoomManager().OnEnteredRoom = std::move(onEnterRoom);
    RoomManager().OnEnterRoomFailed = {this, &VelmoEnterRoomUIManager::ResetButtonLabel};
    RoomManager().Initialize();
    ResetButtonLabel();

    const bool isCounselor = VelmoGameManager::Instance()->CurrentRole() == RoleEnum::Counselor;
    commentDisableImage->Object().SetActive(isCounselor);
    // The cover alone would not keep the keyboard out.
    commentInputField->interactable = !isCounselor;

    // On a shared device, the next user must neither read nor send what the last one confided, nor learn under
    // which name the last one came.
    const std::string& userId = VelmoGameManager::Instance()->UserId();
    if (std::exchange(fieldsAuthor_, userId) != userId) {
        commentInputField->text.clear();
        nicknameInputField->text = Preferences().GetString(VelmoRoomManager::NickNameKey(userId));
    }
}

void VelmoEnterRoomUIManager::TryEnterRoom() const
{
    if (nicknameInputField->text.empty()) {
        log::Info("名前が空なので入室を試行しない");
        nickNameRequireInputImage->Object().SetActive(true);
        return;
    }
    EnterRoomButtonLabel().text = EnterRoomButtonStringTrying;
    RoomManager().TryEnterRoom(nicknameInputField->text, commentInputField->text);
}

void VelmoEnterRoomUIManager::OnCreate()
{
    enterRoomButton->onClick.Subscribe(this, &VelmoEnterRoomUIManager::TryEnterRoom);
    for (const Handle<InputField>& field : {nicknameInputField, commentInputField}) {
        field->onEndEdit.Subscribe(this, [this] {
            if (GetWorld().input.IsHeld(Key::Enter))
                TryEnterRoom();
        });
    }
    nickNameRequireInputImage->Object().SetActive(false);
    // Earlier versions kept one nick name for whoever logged in next. Whose it was is not known, so it is dropped.
    if (!Preferences().GetString(LegacyNickNameKey).empty())
        Preferences().SetString(LegacyNickNameKey, "");
    nicknameInputField->onSelect.Subscribe(this, [this] { nickNameRequireInputImage->Object().SetActive(false); });
}

void VelmoEnterRoomUIManager::OnDebugGui(DebugGui& gui)
{
    if (!VelmoGameManager::Instance()->Config().IsDisplayDetailedDebugItems())
        return;
    const bool pressed = gui.Button({10, 50, 250, 30}, "[デバッグ]ルームID=" + roomID);
    if (std::exchange(init, false)) {
        ApplyDebugRoomId();
    } else if (pressed) {
        currentIndex = (currentIndex + 1) % roomIDs.size();
        ApplyDebugRoomId();
    }
}

void VelmoEnterRoomUIManager::ResetButtonLabel() const
{
    EnterRoomButtonLabel().text = EnterRoomButtonStringDefault;
}

void VelmoEnterRoomUIManager::ApplyDebugRoomId()
{
    VelmoGameManager& game = *VelmoGameManager::Instance();
    game.SetRoomIdAsDebug(roomIDs.at(currentIndex));
    roomID = game.RoomId();
    roomIdLabel->text = roomID;
}

} // namespace velmo

#include "ui/preparation/velmo_prepare_enter_room_ui_manager.h"

#include "core/game/velmo_game_manager.h"
#include "platform/system/text.h"

namespace velmo {

namespace {

const std::map<LoginResultEnum, std::string> LoginResultEnumToDialogText{
    {LoginResultEnum::Failed_InvalidInput, "ログインに失敗しました。\nログイン情報を確認してください。"},
    {LoginResultEnum::Failed_NoReservation, "予約が存在しません。 \n予約を入れてください。"},
    {LoginResultEnum::Failed_TooEarlyToEnterRoom,
     "次の予約は[REPLACE]からです。 \n予約された時間の10分前からログインできます。"},
    {LoginResultEnum::Failed_NoInternetConnection, "ログインに失敗しました。\nインターネット接続がありません。"},
    {LoginResultEnum::Failed_Unknown, "ログインに失敗しました。\nエラーコード：[REPLACE]"},
};

} // namespace

void VelmoPrepareEnterRoomUIManager::Start()
{
    loginUI->OnLoginResulted.Subscribe(this, &VelmoPrepareEnterRoomUIManager::OnLoginResulted);
}

void VelmoPrepareEnterRoomUIManager::UpdatePhase(Phase newPhase, bool byPhaseIndicatorButton)
{
    if (byPhaseIndicatorButton && newPhase >= currentPhase) {
        log::Info(
            "インジケータボタンでのフェーズ更新は現在より前のフェーズのみ有効なので処理キャンセル new={0} current={1}",
            ToString(newPhase), ToString(currentPhase));
        return;
    }
    log::Info("フェーズ更新 -> [{0}]", ToString(newPhase));
    currentPhase = newPhase;
    loginUI->Object().SetActive(newPhase == Phase::Login);
}

void VelmoPrepareEnterRoomUIManager::OnLoginResulted(LoginResultEnum result, const std::string& message)
{
    if (result != LoginResultEnum::Success) {
        const std::string text = ReplaceAll(LoginResultEnumToDialogText.at(result), "[REPLACE]", message);
        VelmoGameManager::Instance()->ShowDialog(text);
        return;
    }
    UpdatePhase(Phase::AvatarSelection, false);
}

} // namespace velmo

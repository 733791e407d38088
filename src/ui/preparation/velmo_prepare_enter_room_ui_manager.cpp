/*
 * Leads the user from login through the avatar choice, and for counselors the background choice,
 * to room entry, with currentPhase deciding which panel is active. The panels report back by
 * events: a pick is applied at once and held as pending, and the decision writes it to the
 * preferences and moves on. The pending indices are restored when the screen is enabled, so that
 * the pickers can open on the stored choices.
 */
#include "ui/preparation/velmo_prepare_enter_room_ui_manager.h"

#include "core/game/velmo_game_manager.h"
#include "platform/system/preference_store.h"
#include "platform/system/text.h"
#include "room/connection/velmo_room_manager.h"
#include "room/sync/velmo_background_manager.h"
#include "tracking/avatar/avatar_manager.h"

namespace velmo {

namespace {

// OnLoginResulted looks results up with at, which throws when there is no entry, so a new kind of
// failure needs its text here.
const std::map<LoginResultEnum, std::string> LoginResultEnumToDialogText{
    {LoginResultEnum::Failed_InvalidInput, "ログインに失敗しました。\nログイン情報を確認してください。"},
    {LoginResultEnum::Failed_NoReservation, "予約が存在しません。 \n予約を入れてください。"},
    {LoginResultEnum::Failed_TooEarlyToEnterRoom,
     "次の予約は[REPLACE]からです。 \n予約された時間の10分前からログインできます。"},
    {LoginResultEnum::Failed_NoInternetConnection, "ログインに失敗しました。\nインターネット接続がありません。"},
    {LoginResultEnum::Failed_Unknown, "ログインに失敗しました。\nエラーコード：[REPLACE]"},
};

/// A position in a list that is kept in the preferences.
struct StoredChoice {
    // Held as a plain pointer, so the text has to outlive this object, as string literals do.
    const char* key;

    /// 0 when what is stored is no position in a list of that length.
    int Read(std::size_t listLength) const
    {
        const int index = Preferences().GetInt(key);
        log::Info("{}を読み込み -> {}", key, index);
        // In a list of 3, a stored 2 is kept, while 3 and -1 give 0. An empty list gives 0 as
        // well, which is no position in it. cmp_less compares the signed index with the unsigned
        // length by value.
        return index >= 0 && std::cmp_less(index, listLength) ? index : 0;
    }

    void Write(int index) const
    {
        log::Info("{}を保存 -> {}", key, index);
        Preferences().SetInt(key, index);
    }
};

constexpr StoredChoice SavedAvatarIndex{"AvatarIndex"};
constexpr StoredChoice SavedBackgroundIndex{"BackgroundIndex"};

VelmoGameManager& Game()
{
    return *VelmoGameManager::Instance();
}

bool TransitionToBackgroundSelect()
{
    if (!Game().LoggedIn()) {
        log::Warning("ログイン前状態では正しい値が取得できない falseを返却する");
        return false;
    }
    return Game().CurrentRole() == RoleEnum::Counselor;
}

void ShowCalibrationHintOnce()
{
    constexpr const char* shownKey = "AlreadyDisplayedDialog";
    // The config can ask for the hint at each start, even after it was confirmed.
    if (Preferences().GetInt(shownKey) == 1 && !Game().Config().AlwaysShowMobileTrackingDialog())
        return;
    // It counts as shown once it is confirmed: a first start relaunches from behind its cover.
    Game().ShowDialog("画面を１秒ロングタップで\nキャリブレーションします", false,
                      [] { Preferences().SetInt(shownKey, 1); });
}

void OnEnteredRoom()
{
    log::Info("入室したので相談室UIに切り替え");
    Game().GotoCounSelingRoom();
}

} // namespace

void VelmoPrepareEnterRoomUIManager::Start()
{
    using Self = VelmoPrepareEnterRoomUIManager;
    loginUI->OnLoginResulted.Subscribe(this, &Self::OnLoginResulted);
    avatarSelectionUI->OnSelectionUpdated.Subscribe(this, &Self::OnAvatarTypeUpdated);
    avatarSelectionUI->OnSelectionDecided.Subscribe(this, &Self::OnAvatarTypeDecided);
    backgroundSelectionUI->OnSelectionUpdated.Subscribe(this, &Self::OnBackgroundUpdated);
    backgroundSelectionUI->OnSelectionDecided.Subscribe(this, &Self::OnBackgroundDecided);
    OpenSettingButton->onClick.Subscribe(this, &Self::OnClickOpenSettingsButton);
    for (std::size_t i = 0; i < phaseIndicators.size(); ++i)
        phaseIndicators[i]->onClick.Subscribe(this, [this, i] { UpdatePhase(static_cast<Phase>(i), true); });

    if (Game().Config().Platform() == PlatformEnum::Mobile)
        ShowCalibrationHintOnce();
}

Routine VelmoPrepareEnterRoomUIManager::RestoreChoices()
{
    co_await NextFrame();
    _pendingAvatarIndex = SavedAvatarIndex.Read(Game().Config().avatarConfig.PresetAvatarList().size());
    AvatarManager::Instance()->ChangeAvatar(_pendingAvatarIndex);

    const Handle<VelmoBackgroundManager> backgrounds = VelmoBackgroundManager::Instance();
    // Until the local files are loaded the list may still be too short, and a stored index past
    // its end would be read as 0.
    while (!backgrounds->LocalFileLoaded())
        co_await NextFrame();
    _pendingBackgroundIndex = SavedBackgroundIndex.Read(backgrounds->GetAllBackgroundImages().size());
    // Applied here too because users other than counselors never reach the background picker.
    backgrounds->UpdateBackground(_pendingBackgroundIndex);
}

void VelmoPrepareEnterRoomUIManager::UpdatePhase(Phase newPhase, bool byPhaseIndicatorButton)
{
    // Phases are compared by their number, so the enum has to list them in the order in which they
    // are passed through. The current phase is refused as well as later ones.
    if (byPhaseIndicatorButton && newPhase >= currentPhase) {
        log::Info(
            "インジケータボタンでのフェーズ更新は現在より前のフェーズのみ有効なので処理キャンセル new={0} current={1}",
            ToString(newPhase), ToString(currentPhase));
        return;
    }
    log::Info("フェーズ更新 -> [{0}]", ToString(newPhase));
    // Whoever logs in next must not be taken into the room, or shown its waiting, by what this login started.
    if (newPhase == Phase::Login) {
        if (const Handle<VelmoRoomManager> room = Game().RoomManager<VelmoRoomManager>())
            room->AbandonAttempt();
    }
    // Set before UpdateIndicators, which shows, enables and colours the buttons by it.
    currentPhase = newPhase;
    loginUI->Object().SetActive(newPhase == Phase::Login);
    avatarSelectionUI->Object().SetActive(newPhase == Phase::AvatarSelection);
    backgroundSelectionUI->Object().SetActive(newPhase == Phase::BackgroundSelection);
    enterRoomUI->Object().SetActive(newPhase == Phase::EnterRoom);
    UpdateIndicators();
}

void VelmoPrepareEnterRoomUIManager::UpdateIndicators()
{
    for (std::size_t i = 0; i < phaseIndicators.size(); ++i) {
        const auto phase = static_cast<Phase>(i);
        Button& indicator = *phaseIndicators[i];
        // The background's indicator is hidden, not removed, for those who skip that phase, so an
        // indicator's position still equals its phase number. The test for Login comes first, so
        // the role is not asked for on the login panel.
        indicator.Object().SetActive(currentPhase != Phase::Login
                                     && (phase != Phase::BackgroundSelection || TransitionToBackgroundSelect()));
        indicator.interactable = phase < currentPhase;
        const Sprite& other = phase < currentPhase ? previousPhaseIndicatorSprite : followingPhaseIndicatorSprite;
        indicator.Object().GetComponent<Image>()->sprite = phase == currentPhase ? currentPhaseIndicatorSprite : other;
    }
}

void VelmoPrepareEnterRoomUIManager::OnLoginResulted(LoginResultEnum result, const std::string& message)
{
    if (result != LoginResultEnum::Success) {
        // The message fills the placeholder where the text has one: the time of the next
        // reservation, or an error code. The other texts stay as they are.
        Game().ShowDialog(ReplaceAll(LoginResultEnumToDialogText.at(result), "[REPLACE]", message));
        return;
    }
    // Passing false marks this as no indicator click, for which a step forward would be refused.
    UpdatePhase(Phase::AvatarSelection, false);
    const AvatarConfig& avatars = Game().Config().avatarConfig;
    // Without thumbnails the cells stay blank, and the preview still shows each avatar.
    const std::vector<Sprite> blanks(avatars.PresetAvatarList().size());
    // A cell's position comes back as the avatar's index, so the thumbnails have to stand in the
    // order of the preset avatars.
    avatarSelectionUI->Init(avatars.PresetAvatarThumbnails().value_or(blanks), _pendingAvatarIndex);
}

void VelmoPrepareEnterRoomUIManager::OnAvatarTypeUpdated(int index)
{
    log::Info("アバターを選択 -> {}", index);
    // Kept in memory only. Leaving without deciding keeps it for this session's pickers, but the
    // preferences still hold the earlier choice.
    _pendingAvatarIndex = index;
    AvatarManager::Instance()->ChangeAvatar(index);
}

void VelmoPrepareEnterRoomUIManager::OnAvatarTypeDecided()
{
    // Stored before the paths part, so the avatar is kept whether or not a background is chosen
    // next.
    SavedAvatarIndex.Write(_pendingAvatarIndex);
    const bool choosesBackground = TransitionToBackgroundSelect();
    log::Info("背景選択へ遷移フラグ={0} platform={1} role={2}", choosesBackground, ToString(Game().Config().Platform()),
              ToString(Game().CurrentRole()));
    if (!choosesBackground) {
        GoToRoomEntry();
        return;
    }
    UpdatePhase(Phase::BackgroundSelection, false);
    // Fetched anew on each visit, since a file added in the picker lengthens the list and the
    // pending index may point to it.
    backgroundSelectionUI->Init(VelmoBackgroundManager::Instance()->GetAllBackgroundImages(), _pendingBackgroundIndex);
}

void VelmoPrepareEnterRoomUIManager::OnBackgroundUpdated(int index)
{
    log::Info("背景を選択 -> {}", index);
    _pendingBackgroundIndex = index;
    VelmoBackgroundManager::Instance()->UpdateBackground(index);
}

void VelmoPrepareEnterRoomUIManager::OnBackgroundDecided()
{
    SavedBackgroundIndex.Write(_pendingBackgroundIndex);
    GoToRoomEntry();
}

// Both paths end here: straight from the avatar for users without a background choice, and from
// the background for counselors.
void VelmoPrepareEnterRoomUIManager::GoToRoomEntry()
{
    UpdatePhase(Phase::EnterRoom, false);
    enterRoomUI->Initialize(Game().RoomId(), &OnEnteredRoom);
}

void VelmoPrepareEnterRoomUIManager::OnClickOpenSettingsButton() const
{
    log::Info("設定ボタンを押した");
    // The same button closes the panel when it is open.
    settingPanel->SetActive(!settingPanel->IsActive());
}

void VelmoPrepareEnterRoomUIManager::OnDebugGui(DebugGui& gui)
{
    if (!Game().Config().IsDisplayDetailedDebugItems() || currentPhase == Phase::Login)
        return;
    // Going back through UpdatePhase also abandons an attempt to enter the room.
    if (gui.Button({10, 10, 250, 30}, "[デバッグ]ログイン画面に戻る"))
        UpdatePhase(Phase::Login, false);
}

} // namespace velmo

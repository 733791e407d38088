/*
 * Runs the visit from login to room and back, and puts up the modal dialog. TryLogin sends the
 * request, has the answer judged, and stores role and room before it calls back.
 * GotoCounSelingRoom then shows the room, and OnLeftCounSelingRoom returns to the login screen.
 * The flag DisconnectedWithReason links leaving to that return and decides whether a logout dialog
 * appears. In debug mode it also draws a version label and watches the space key.
 */
#include "core/game/velmo_game_manager.h"

#include "core/game/login_rules.h"
#include "platform/system/app_info.h"

namespace velmo {

namespace {

constexpr int FrameRate = 60;
constexpr double ShowDialogDelay = 0.001;
constexpr double HideDialogDelay = 0.003;

} // namespace

void VelmoGameManager::ClaimInstance()
{
    // The base would be asked to claim only while there is no instance, so a later manager does
    // not take over. OnCreate relies on this when it compares Instance() with itself.
    if (!Instance())
        OnePerWorld::ClaimInstance();
}

void VelmoGameManager::OnCreate()
{
    if (Instance() != this)
        Object().Destroy();
    ReturnToLogin();
    dialogUIManager->Object().SetActive(false);
    GetWorld().screen.targetFrameRate = FrameRate;
}

void VelmoGameManager::Start()
{
    config->CheckPlatform();
}

void VelmoGameManager::TryLogin(const std::string& id, const std::string& pwd, LoginCallback callback)
{
    const auto decide = [this, callback](const std::optional<LoginResponse>& response, ErrorType error) {
        if (!response) {
            const bool offline = error == ErrorType::NoInternetConnection;
            callback(offline ? LoginResultEnum::Failed_NoInternetConnection : LoginResultEnum::Failed_Unknown, "");
            return;
        }
        // The user id is stored even if the verdict turns out to be a refusal; room id and role
        // change only on success.
        if (!IsMissingId(response->user_id))
            userId_ = response->user_id;
        const LoginVerdict verdict = JudgeLogin(*response);
        // Must come before the callback, which may already read the role, the room id and the
        // login state.
        if (verdict.result == LoginResultEnum::Success)
            AcceptLogin(*response);
        callback(verdict.result, verdict.message);
    };
    StartRoutine(ApiManager()->Login(LoginRequest(id, pwd), decide));
}

void VelmoGameManager::AcceptLogin(const LoginResponse& response)
{
    roomId_ = response.room_id;
    currentRole_ = response.is_staff ? RoleEnum::Counselor : RoleEnum::Client;
    // Reads the stored field, not SimulateRole(): the accessor answers UseApiResult without a
    // local back-end, so the ignored setting would go unnoticed.
    if (config->DebugMode() && config->simulateRole != RoleEnum::UseApiResult && !config->backendOnThisMachine)
        log::Warning("このマシン上のサーバー以外では役割シミュレーションは機能しないので、サーバーの判定に従う");
    if (config->SimulateRole() != RoleEnum::UseApiResult) {
        currentRole_ = config->SimulateRole();
        log::Warning("デバッグ用に決め打ちの役割{0}扱いにする", ToString(currentRole_));
    }
    loggedIn_ = true;
}

void VelmoGameManager::ShowDialog(std::string message, bool yesAndNo, Callback<> acceptCallback,
                                  Callback<> cancelCallback, std::string okButtonText)
{
    log::Info("ShowDialog");
    // An action that hides its dialog and at once asks for another would otherwise lose the new
    // one: it appears after 0.001, and the old hide would close it at 0.003.
    pendingHide_.Stop();
    dialogUIManager->Object().SetActive(true);
    // The lambda copies the texts and callbacks, because the parameters are gone by the time it
    // runs.
    pendingShow_ = StartTask(CallAfter(ShowDialogDelay, [=, this] {
        if (yesAndNo)
            dialogUIManager->ShowDialogYesAndNo(message, acceptCallback, cancelCallback);
        else
            dialogUIManager->ShowDialogOk(message, acceptCallback, okButtonText);
    }));
}

void VelmoGameManager::HideDialog()
{
    // A repeated call restarts the delay, so at most one hide is pending.
    pendingHide_.Stop();
    pendingHide_ = StartTask(CallAfter(HideDialogDelay, [this] { dialogUIManager->HideDialog(); }));
}

void VelmoGameManager::GotoCounSelingRoom()
{
    prepareEnterRoomUIManager->Object().SetActive(false);
    counselingRoom->SetActive(true);
    // Cleared for the new visit; a value left from an earlier leave would suppress the dialog when
    // this connection is lost.
    DisconnectedWithReason = false;
}

void VelmoGameManager::LeaveCounSelingRoom()
{
    // Set before leaving, since OnLeftCounSelingRoom reads it when the connection has ended.
    DisconnectedWithReason = true;
    RoomManager()->LeaveRoom();
}

void VelmoGameManager::OnLeftCounSelingRoom()
{
    ReturnToLogin();
    loggedIn_ = false;
    if (!DisconnectedWithReason)
        ShowDialog("ログアウトされました。\n相談室がクローズされた、\nまたは接続が失われました。");
}

void VelmoGameManager::ReturnToLogin()
{
    counselingRoom->SetActive(false);
    prepareEnterRoomUIManager->Object().SetActive(true);
    prepareEnterRoomUIManager->UpdatePhase(Phase::Login, false);
}

void VelmoGameManager::Update()
{
    if (!config->DebugMode() || !GetWorld().input.IsHeld(Key::Space))
        return;
    _detailedDebugItemsTimer += GetWorld().DeltaTime();
    if (_detailedDebugItemsTimer < config->DisplayDetailedDebugItemsDuration())
        return;
    log::Info("スペースキー超長押しを検知");
    // Counting starts anew, so with the default of 10 a key held for 20 seconds toggles twice.
    _detailedDebugItemsTimer = 0;
    config->UpdateIsDisplayDetailedDebugItems(!config->IsDisplayDetailedDebugItems());
}

void VelmoGameManager::OnDebugGui(DebugGui& gui)
{
    if (!config->DebugMode())
        return;
    const auto screenHeight = static_cast<float>(GetWorld().screen.size.height);
    // At a screen height of 720 the label starts at 690 and fills the last 30 units.
    gui.Label({10, screenHeight - 30, 500, 30}, Format("{} {} β", App().productName, App().version), DebugGui::Yellow);
}

void VelmoGameManager::SetRoomIdAsDebug(const std::string& value)
{
    if (!config->DebugMode()) {
        log::Error("デバッグフラグがないのでルームID変更不可");
        return;
    }
    // Saved only while nothing is saved yet: going from room A to B and then C keeps A, and an
    // empty value brings A back.
    if (_savedRoomId.empty())
        _savedRoomId = roomId_;
    roomId_ = value.empty() ? _savedRoomId : value;
    log::Info("[デバッグ]：ルームID => {}", roomId_);
}

} // namespace velmo

#include "core/game/velmo_game_manager.h"
#include "platform/system/preference_store.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/room_match.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"

namespace velmo {

namespace {

constexpr double PauseBetweenSearches = 2;

} // namespace

void VelmoRoomManager::TryEnterRoom(const std::string& nickName, const std::string& comment)
{
    log::Info("TryEnterRoom");
    if (_isEnteringRoom)
        return log::Info("既に入室処理中なのでキャンセル");
    _isEnteringRoom = true;
    _inRoom = false;
    _invalidRoomIds.clear();
    myNickName_ = nickName;
    myComment_ = comment;
    Preferences().SetString(NickNameKey, nickName);
    // `Initialize` lifts the guard even while a search runs.
    search_.Stop();
    search_ = StartRoutine(GetRoomListAndJoin());
}

void VelmoRoomManager::CancelJoiningRoom()
{
    _isEnteringRoom = false;
    EndWaiting();
    StopAttempt();
}

void VelmoRoomManager::TickEntryTimer()
{
    if (!_waitingForJoininRoomResult || _enteringRoomProcessTimer <= 0)
        return;
    _enteringRoomProcessTimer -= GetWorld().DeltaTime();
    if (_enteringRoomProcessTimer > 0 || Network().IsClientActive())
        return;
    log::Warning("入室処理実行後{0}秒待機したが入室完了しなかったのでタイムアウトとする", EnteringRoomProcessTimeLimit);
    OnJoinRoomFailed(JoinRoomFailedReason::Timeout);
}

void VelmoRoomManager::OnJoinedRoom()
{
    log::Info("OnJoinedRoom");
    search_.Stop();
    EndWaiting();
    _enteringRoomProcessTimer = 0;
    OnEnteredRoom();
    VelmoChatManager::Instance()->ConnectChat();
    StartRoutine(NotifyEnterRoomSucceeded());
    _isEnteringRoom = false;
    _inRoom = true;
    GetWorld().screen.sleepTimeout = SleepTimeout::Never;
}

void VelmoRoomManager::OnJoinRoomFailed(JoinRoomFailedReason reason)
{
    log::Info("OnJoinRoomFailed reason={0}", ToString(reason));
    _isEnteringRoom = false;
    _waitingForJoininRoomResult = false;
    const bool isCounselor = Game().CurrentRole() == RoleEnum::Counselor;
    if (reason == JoinRoomFailedReason::RoomNotFound) {
        if (!isCounselor)
            return WaitForRoom();
        log::Info("Failed to join room, creating a new one...");
        return CreateRoom();
    }

    log::Warning("検索結果なし以外の理由で入室失敗");
    if (_matchTryingToJoin) {
        _invalidRoomIds.push_back(_matchTryingToJoin->id);
        log::Info("{0}を無効ルームIDに追加", _matchTryingToJoin->id);
    } else {
        log::Info("入室試行中のマッチ情報なし");
    }
    if (!isCounselor)
        EndWaiting();
    Game().ShowDialog(Format("入室に失敗:\n{}", JoinRoomFailedMessages(reason)));
    log::Warning("[{}]が理由で入室に失敗", JoinRoomFailedMessages(reason));
    OnEnterRoomFailed();
    StartRoutine(NotifyEnterRoomFailed(reason));
    StopAttempt();
}

void VelmoRoomManager::WaitForRoom()
{
    log::Info("一度クライアントを停止する");
    Network().StopClient();
    if (_tryingToJoinRoomCo.IsRunning())
        return log::Info("入室試行ループ中");
    Game().ShowDialog("まだ相談室の準備ができていません。\n相談室の準備ができるのを\nこのままお待ち下さい。", false,
                      {this, &VelmoRoomManager::CancelJoiningRoom}, {}, "キャンセル");
    _tryingToJoinRoomCo = StartRoutine(WaitAndTryJoinRoom());
    StartRoutine(NotifyEnterRoomFailed(JoinRoomFailedReason::RoomNotFound));
}

Routine VelmoRoomManager::WaitAndTryJoinRoom()
{
    co_await NextFrame();
    // Only `EndWaiting` ends this.
    while (true) {
        co_await Seconds(PauseBetweenSearches);
        auto pass = GetRoomListAndJoin();
        co_await pass;
        while (_waitingForJoininRoomResult)
            co_await NextFrame();
    }
}

void VelmoRoomManager::EndWaiting()
{
    log::Info("入室試行ループをキャンセル");
    if (_tryingToJoinRoomCo.IsRunning()) {
        _tryingToJoinRoomCo.Stop();
        Game().HideDialog();
    }
    _waitingForJoininRoomResult = false;
    OnEnterRoomFailed();
}

void VelmoRoomManager::StopAttempt()
{
    search_.Stop();
    if (!_inRoom)
        LeaveRoom();
}

void VelmoRoomManager::CreateRoom()
{
    log::Info("CreateRoom");
    if (Network().IsServerActive())
        return log::Info("既にサーバーが起動しているのでホストを開始しない");
    Network().StartHost();
}

void VelmoRoomManager::OnMatchCreated(bool success, const Match& match)
{
    if (!success)
        return OnCreateRoomFailed(match);
    log::Info("Created match: {}", match.Text(MatchKeyRoomId).value_or(""));
    JoinRoomWithMatch(match);
}

void VelmoRoomManager::JoinRoomWithMatch(const Match& match)
{
    log::Info("OnJoinedRoom roomId={0}", match.ToString());
    if (Network().IsClientActive())
        OnJoinedRoom();
}

void VelmoRoomManager::OnCreateRoomFailed(const Match& match)
{
    log::Info("OnCreateRoomFailed:{0}", match.ToString());
    _isEnteringRoom = false;
    RetryMatchCreationSoon();
}

void VelmoRoomManager::OnClientGotError()
{
    if (_inRoom)
        return;
    log::Warning("入室していない状態（=入室試行状態）だったのでOnJoinRoomFailedをコールする");
    OnJoinRoomFailed(JoinRoomFailedReason::InvalidRoom);
}

void VelmoRoomManager::OnFatalError()
{
    log::Warning("FatalErorr(高確率でサーバーからの切断）が発生したので退室処理をする");
    const bool wasEntering = _isEnteringRoom;
    OnLeftRoom();
    if (wasEntering)
        OnJoinRoomFailed(JoinRoomFailedReason::Unknown);
}

void VelmoRoomManager::OnMatchmakingServerLostConnection()
{
    if (!Game().LoggedIn())
        return;
    if (IsHeartbeatIdle()) {
        log::Warning("マッチ再接続にトライ");
        _checkMatchExistenceAndRegisterCo = StartRoutine(CheckMatchExistenceAndRegister());
    }
    if (_isEnteringRoom)
        OnJoinRoomFailed(JoinRoomFailedReason::Unknown);
}

} // namespace velmo

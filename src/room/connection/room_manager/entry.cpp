/*
 * Moves the room controller through the states of an entry attempt. A press of the enter button
 * starts a search, which leads to connecting, to a client's waiting loop or to the counselor's own
 * hosting; once the local client is connected, OnJoinedRoom runs the entry steps. Failures meet in
 * OnJoinRoomFailed, which chooses between waiting, hosting, a second search and giving up. All of
 * it shares state_: replacing the state stops the routine it owns and invalidates pointers into
 * it.
 */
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

using namespace room_entry;

// False in every other state, so the waiting loop does not hold back TryEnterRoom, which replaces
// it with a new search.
bool VelmoRoomManager::_isEnteringRoom() const
{
    if (const auto* searching = std::get_if<Searching>(&state_))
        return !searching->released;
    if (const auto* connecting = std::get_if<Connecting>(&state_))
        return !connecting->released;
    return false;
}

bool VelmoRoomManager::_waitingForJoininRoomResult() const
{
    return std::holds_alternative<Connecting>(state_)
        || (std::holds_alternative<WaitingForRoom>(state_) && std::get<WaitingForRoom>(state_).connecting);
}

// The pointer leads into state_ and must not be used once the state has changed.
float* VelmoRoomManager::EntryTimer()
{
    if (auto* connecting = std::get_if<Connecting>(&state_))
        return &connecting->_enteringRoomProcessTimer;
    if (auto* waiting = std::get_if<WaitingForRoom>(&state_); waiting && waiting->connecting)
        return &*waiting->connecting;
    return nullptr;
}

void VelmoRoomManager::ReleaseAttempt()
{
    if (auto* searching = std::get_if<Searching>(&state_))
        searching->released = true;
    if (auto* connecting = std::get_if<Connecting>(&state_))
        connecting->released = true;
}

bool VelmoRoomManager::EndAttempt(RoomEntryState next)
{
    // Read before the old state goes: callers need it to know whether the waiting dialog is still
    // to be hidden.
    const bool wasWaiting = std::holds_alternative<WaitingForRoom>(state_);
    // Once in the room, no late end of an attempt may overwrite the state.
    if (!_inRoom())
        state_ = std::move(next);
    return wasWaiting;
}

void VelmoRoomManager::Initialize()
{
    ReleaseAttempt();
}

void VelmoRoomManager::TryEnterRoom(const std::string& nickName, const std::string& comment)
{
    log::Info("TryEnterRoom");
    if (_isEnteringRoom())
        return log::Info("既に入室処理中なのでキャンセル");
    // Whatever an earlier attempt left running ends here, its entry timer too.
    state_ = Searching{};
    _invalidRoomIds.clear();
    myNickName_ = nickName;
    myComment_ = comment;
    // Only who knows the room id gets into the room, whether this peer hosts it or joins it.
    Network().entranceSecret = Game().RoomId();
    // MayEnter compares this with the current user, so a connection that completes after a change
    // of user is turned away.
    attemptUserId_ = Game().UserId();
    Preferences().SetString(NickNameKey(attemptUserId_), nickName);
    // A room that this user hosted is known as its own, also after the application that hosted it ended.
    MatchClient().SetClaimant(Game().UserId());
    // The search runs up to its first wait here, and may have ended the state already.
    RoutineHandle search = StartRoutine(GetRoomListAndJoin());
    if (auto* searching = std::get_if<Searching>(&state_))
        searching->search = OwnedRoutine(std::move(search));
}

void VelmoRoomManager::CancelJoiningRoom()
{
    EndWaiting(EndAttempt(Idle{}));
    if (!_inRoom())
        LeaveRoom();
}

void VelmoRoomManager::AbandonAttempt()
{
    // Once the entry steps have begun, a return to the login screen no longer cancels them here.
    if (std::holds_alternative<Idle>(state_) || std::holds_alternative<Entering>(state_) || _inRoom())
        return;
    log::Info("ログイン画面に戻ったので入室処理を中止する state={}", EntryStateName());
    CancelJoiningRoom();
}

bool VelmoRoomManager::MayEnter() const
{
    if (_inRoom())
        return true;
    return !std::holds_alternative<Idle>(state_) && Game().LoggedIn() && Game().UserId() == attemptUserId_;
}

void VelmoRoomManager::StartConnecting()
{
    // The search loop belongs to this state, and a move to Connecting would stop it. So the state
    // stays and only its timer is set.
    if (auto* waiting = std::get_if<WaitingForRoom>(&state_)) {
        waiting->connecting = EnteringRoomProcessTimeLimit;
        return;
    }
    const auto* searching = std::get_if<Searching>(&state_);
    state_ = Connecting{._enteringRoomProcessTimer = EnteringRoomProcessTimeLimit,
                        .released = searching && searching->released};
}

void VelmoRoomManager::TickEntryTimer()
{
    float* timer = EntryTimer();
    if (!timer || *timer <= 0)
        return;
    *timer -= GetWorld().DeltaTime();
    // The test happens once. With 0.01 s left and a frame of 0.02 s the timer falls to -0.01 and
    // the client is tested; from the next frame on, the check above returns early.
    if (*timer > 0 || Network().IsClientActive())
        return;
    log::Warning("入室処理実行後{0}秒待機したが入室完了しなかったのでタイムアウトとする", EnteringRoomProcessTimeLimit);
    OnJoinRoomFailed(JoinRoomFailedReason::Timeout);
}

void VelmoRoomManager::OnJoinedRoom()
{
    log::Info("OnJoinedRoom");
    if (!MayEnter()) {
        log::Warning("この入室は今ログインしている利用者が始めたものではないので接続を切る");
        return LeaveRoom();
    }
    // Until the steps are done a failure among them still counts as a failed entry.
    EndWaiting(EndAttempt(Entering{}));
    OnEnteredRoom();
    VelmoChatManager::Instance()->ConnectChat();
    StartRoutine(NotifyEnterRoomSucceeded());
    // An InRoom already held is kept, as a new one would stop its heartbeat and forget that the
    // counselor has been warned.
    if (!_inRoom())
        state_ = InRoom{};
    GetWorld().screen.sleepTimeout = SleepTimeout::Never;
}

void VelmoRoomManager::OnJoinRoomFailed(JoinRoomFailedReason reason)
{
    log::Info("OnJoinRoomFailed reason={0}", ToString(reason));
    const bool isCounselor = Game().CurrentRole() == RoleEnum::Counselor;
    if (reason == JoinRoomFailedReason::RoomNotFound) {
        if (!isCounselor)
            return WaitForRoom();
        log::Info("Failed to join room, creating a new one...");
        // The state changes before hosting starts, because the host's own client normally connects
        // at once and the entry must go on from StartingHost.
        EndAttempt(StartingHost{});
        return CreateRoom();
    }

    if (!isCounselor && LookAgainForTheRoom(reason))
        return;
    const bool wasWaiting = EndAttempt(Idle{});
    log::Warning("検索結果なし以外の理由で入室失敗");
    if (_matchTryingToJoin) {
        _invalidRoomIds.push_back(_matchTryingToJoin->id);
        log::Info("{0}を無効ルームIDに追加", _matchTryingToJoin->id);
    } else {
        log::Info("入室試行中のマッチ情報なし");
    }
    if (!isCounselor)
        EndWaiting(wasWaiting);
    Game().ShowDialog(Format("入室に失敗:\n{}", JoinRoomFailedMessages(reason)));
    log::Warning("[{}]が理由で入室に失敗", JoinRoomFailedMessages(reason));
    OnEnterRoomFailed();
    StartRoutine(NotifyEnterRoomFailed(reason));
    if (!_inRoom())
        LeaveRoom();
}

bool VelmoRoomManager::LookAgainForTheRoom(JoinRoomFailedReason reason)
{
    const auto* connecting = std::get_if<Connecting>(&state_);
    const bool unanswered = reason == JoinRoomFailedReason::InvalidRoom || reason == JoinRoomFailedReason::Timeout;
    // This allows one second look per attempt. The first unanswered host finds the list empty and
    // is added to it; if the next one fails too, the list holds an id and the failure is reported.
    // TryEnterRoom empties the list again.
    if (!connecting || !unanswered || !_matchTryingToJoin || !_invalidRoomIds.empty())
        return false;
    log::Warning("ホストが応答しないので、ルームをもう一度検索する");
    _invalidRoomIds.push_back(_matchTryingToJoin->id);
    log::Info("{0}を無効ルームIDに追加", _matchTryingToJoin->id);
    // Copied now, because `connecting` points into the state that is replaced below.
    const bool released = connecting->released;
    LeaveRoom();
    state_ = Searching{.released = released};
    RoutineHandle search = StartRoutine(GetRoomListAndJoin(reason));
    if (auto* searching = std::get_if<Searching>(&state_))
        searching->search = OwnedRoutine(std::move(search));
    return true;
}

void VelmoRoomManager::WaitForRoom()
{
    log::Info("一度クライアントを停止する");
    Network().StopClient();
    // The loop and its dialog are already there. Clearing the timer is what lets
    // WaitAndTryJoinRoom go on to its next search.
    if (auto* waiting = std::get_if<WaitingForRoom>(&state_)) {
        waiting->connecting.reset();
        return log::Info("入室試行ループ中");
    }
    Game().ShowDialog("まだ相談室の準備ができていません。\n相談室の準備ができるのを\nこのままお待ち下さい。", false,
                      {this, &VelmoRoomManager::CancelJoiningRoom}, {}, "キャンセル");
    EndAttempt(WaitingForRoom{._tryingToJoinRoomCo = OwnedRoutine(StartRoutine(WaitAndTryJoinRoom()))});
    StartRoutine(NotifyEnterRoomFailed(JoinRoomFailedReason::RoomNotFound));
}

Routine VelmoRoomManager::WaitAndTryJoinRoom()
{
    // StartRoutine runs this up to its first wait while WaitForRoom has yet to store the new
    // state, so no search may come before a wait.
    co_await NextFrame();
    // It ends with its state.
    while (true) {
        co_await Seconds(PauseBetweenSearches);
        auto pass = GetRoomListAndJoin();
        co_await pass;
        // Ends when WaitForRoom clears the timer. A timer that has run out while the client is
        // still active keeps the loop here, so no second search disturbs that connection.
        while (_waitingForJoininRoomResult())
            co_await NextFrame();
    }
}

// `wasWaiting` comes from EndAttempt, since state_ no longer tells it. OnEnterRoomFailed also runs
// on the way to success, as OnJoinedRoom passes through here.
void VelmoRoomManager::EndWaiting(bool wasWaiting)
{
    log::Info("入室試行ループをキャンセル");
    if (wasWaiting)
        Game().HideDialog();
    OnEnterRoomFailed();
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
    // A match alone is no entry: without an active local client nothing happens here.
    if (Network().IsClientActive())
        OnJoinedRoom();
}

void VelmoRoomManager::OnCreateRoomFailed(const Match& match)
{
    log::Info("OnCreateRoomFailed:{0}", match.ToString());
    // The attempt is released but not ended. Hosting goes on, and the retry moves the heartbeat's
    // timer forward to create the match later.
    ReleaseAttempt();
    RetryMatchCreationSoon();
}

void VelmoRoomManager::OnClientGotError()
{
    if (_inRoom())
        return;
    log::Warning("入室していない状態（=入室試行状態）だったのでOnJoinRoomFailedをコールする");
    OnJoinRoomFailed(Network().WasAccessRefused() ? JoinRoomFailedReason::AccessRefused
                                                  : JoinRoomFailedReason::InvalidRoom);
}

void VelmoRoomManager::OnFatalError()
{
    log::Warning("FatalErorr(高確率でサーバーからの切断）が発生したので退室処理をする");
    // Read before OnLeftRoom, which releases the attempt and would make this false.
    const bool wasEntering = _isEnteringRoom();
    // The counselor's own client is in the room before the relay answers, and the dialog below says why it ends.
    const bool refused = Network().WasAccessRefused();
    if (refused)
        Game().DisconnectedWithReason = true;
    OnLeftRoom();
    if (refused)
        OnJoinRoomFailed(JoinRoomFailedReason::AccessRefused);
    else if (wasEntering)
        OnJoinRoomFailed(JoinRoomFailedReason::Unknown);
}

void VelmoRoomManager::OnMatchmakingServerLostConnection()
{
    if (!Game().LoggedIn())
        return;
    // A heartbeat connects to the matchmaker by itself, so starting one now saves the rest of its
    // interval. One that is already running is left alone.
    if (IsHeartbeatIdle()) {
        log::Warning("マッチ再接続にトライ");
        StartHeartbeat();
    }
    if (_isEnteringRoom())
        OnJoinRoomFailed(JoinRoomFailedReason::Unknown);
}

} // namespace velmo

#pragma once

#include "core/game/collaborators.h"
#include "platform/base/event.h"
#include "platform/base/pending.h"
#include "platform/net/matchmaking_client.h"
#include "room/connection/join_room_failed_reason.h"
#include "room/connection/room_entry_state.h"
#include "room/connection/velmo_player_manager.h"

namespace velmo {

class VelmoGameManager;
class VelmoNetworkManager;
struct AudioClip;

/// The room controller: it finds the room of the login, enters or hosts it, admits the players and leaves again.
/// It sits on the game manager's object. Its code is in room_manager/, one file for each of the groups below.
class VelmoRoomManager : public RoomController {
public:
    using JoinRoomFailedReason = velmo::JoinRoomFailedReason;

    /// Where the nick name of each account is remembered, so that the next user of a shared device never sees it.
    static std::string NickNameKey(const std::string& userId) { return "NickName:" + userId; }

    /// The local client has connected. On the host it runs again when the match has been created.
    Callback<> OnEnteredRoom;
    /// An attempt has ended in any way, success included. It may run more than once for one attempt.
    Callback<> OnEnterRoomFailed;
    /// A nick name has changed or a player has gone.
    Event<const VelmoPlayerManager::List&> OnPlayerListUpdated;
    Event<> OnRoomDisconnected;

    std::shared_ptr<const AudioClip> joinAudioClip;
    std::shared_ptr<const AudioClip> leaveAudioClip;
    /// The heartbeat creates the match again when the matchmaker no longer has it.
    bool searchOwnMatchAndRecreatePeriodically = false;

    /// As typed for the current attempt.
    const std::string& MyNickName() const override { return myNickName_; }
    const std::string& MyComment() const { return myComment_; }
    /// As the room knows it, which may have a number added.
    static std::string LocalPlayerNickName();
    static Handle<VelmoPlayerManager> LocalPlayer() { return VelmoPlayerManager::LocalPlayer(); }
    static Handle<VelmoPlayerManager> HostPlayer() { return VelmoPlayerManager::HostPlayer(); }
    static const VelmoPlayerManager::List& Players() { return VelmoPlayerManager::PlayerList(); }
    static int MaxPlayerCount();
    bool IsInRoom() const { return _inRoom(); }
    /// For logs and tests.
    std::string_view EntryStateName() const { return room_entry::NameOf(state_); }

    // Entry.
    /// Lets the enter button start an attempt again. What the last one left running goes on.
    void Initialize();
    /// Does nothing while an attempt is under way.
    void TryEnterRoom(const std::string& nickName, const std::string& comment);
    /// Ends the attempt, whether it is waiting, searching or connecting.
    void CancelJoiningRoom();
    /// Ends whatever an attempt that has not reached the room left running, released or not: its search, its wait,
    /// its client and its host. For going back to the login, after which another user may log in.
    void AbandonAttempt();

    // Admission.
    /// On every peer, for each player whose role has become known.
    void AddNewPlayer(VelmoPlayerManager& newPlayer);
    void UpdatePlayerList();
    /// For the host: whether the client's player object is among the first `MaxPlayerCount` of the room. A client
    /// beyond them has only until it leaves by itself, and is sent no chat line in that time.
    static bool HasPlaceInRoom(const NetworkConnection& client);
    /// For the host, as the client gives its user id: the lowest of the client places, 1 to `MaxPlayerCount` - 1,
    /// that no other open connection holds; none when the client has no place in the room. So one who leaves and
    /// comes back, under whatever id, takes up the same place again while the others keep theirs.
    static std::optional<int> FreePlaceFor(const NetworkConnection& client);

    // Leaving.
    void LeaveRoom() override;
    /// Both are for the host, and close the connection whether or not its client obeys.
    static void KickAllPlayersExceptHost();
    static void KickPlayer(const VelmoPlayerManager& player, KickReason reason);
    /// What the kicked user is told.
    static std::string ReasonMessages(KickReason reason);

    // Debugging.
    /// Logs the first matches of all rooms; it keeps trying until the matchmaker answers.
    void GetMatchListTest();
    void OnGetMatchListResult(const MatchList& matches) const { _getMatchListTestCallback(matches); }
    void DestroyMatchTest() const;
    static void StartClientTest();
    static void StopClientTest();

private:
    static constexpr float EnteringRoomProcessTimeLimit = 10;
    static constexpr float MatchExsitanceCheckIntervalSec = 30;
    static constexpr int MaxRetryConnectMatchMakerCount = 10;

    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    static VelmoGameManager& Game();
    static VelmoNetworkManager& Network();
    MatchmakingClient& MatchClient() const;

    // Search.
    /// After a failure, a search that finds no other match ends with that failure.
    Routine GetRoomListAndJoin(std::optional<JoinRoomFailedReason> failedBefore = std::nullopt);
    /// Gives the room's matches that a client may join, none of them when the search failed.
    Routine GetFilteredMatch(Pending<std::vector<Match>> result);
    /// Gives every match of the room, whatever else it holds; none when the matchmaker gave no list.
    Routine ListRoomMatches(Pending<MatchList> result);
    /// Among them is one that this user did not create, in this run or an earlier one.
    bool HoldsMatchOfAnother(const MatchList& matches) const;
    /// Ends the attempt when the matchmaker refuses this installation's access key, which no retry can mend.
    bool EndedByRefusedAccessKey();
    /// What a list names: the matchmaker answers with nothing but the match of this room.
    static MatchData RoomFilter();
    /// One attempt, and the pause that follows each.
    Routine ConnectToMatchmaker() const;
    Routine JoinAndConnect(Match match);

    // Entry.
    /// An attempt is under way, and a press of the enter button does nothing.
    bool _isEnteringRoom() const;
    /// A client start waits for its outcome, and the entry timer runs.
    bool _waitingForJoininRoomResult() const;
    bool _inRoom() const { return std::holds_alternative<room_entry::InRoom>(state_); }
    /// Whether a connection may take this peer into the room: the user who is logged in pressed the enter button for
    /// the attempt that is under way, or is in the room already.
    bool MayEnter() const;
    /// Points to the entry timer while one runs.
    float* EntryTimer();
    /// Lifts the guard of an attempt without ending it.
    void ReleaseAttempt();
    /// Moves on from the attempt, whose routines stop; the room, once entered, is left by the leave steps only.
    /// Gives whether the waiting loop ran.
    bool EndAttempt(room_entry::RoomEntryState next);
    void StartConnecting();
    void TickEntryTimer();
    void OnJoinedRoom();
    void OnJoinRoomFailed(JoinRoomFailedReason reason);
    /// Once an attempt, a client whose host did not answer searches again, since the room may have moved to a
    /// counselor who came back. Gives whether it does.
    bool LookAgainForTheRoom(JoinRoomFailedReason reason);
    void WaitForRoom();
    Routine WaitAndTryJoinRoom();
    /// Hides the waiting dialog when the loop ran, and tells the panel that the attempt is over.
    void EndWaiting(bool wasWaiting);
    static void CreateRoom();
    void OnMatchCreated(bool success, const Match& match);
    void JoinRoomWithMatch(const Match& match);
    void OnCreateRoomFailed(const Match& match);
    void OnClientGotError();
    void OnFatalError();
    void OnMatchmakingServerLostConnection();

    // Admission.
    static void KickOlderCopiesOf(const VelmoPlayerManager& newPlayer);
    std::string SetMyNickName() const;
    /// Sends the entry comment.
    Routine WaitAndExec(std::string nickName) const;
    static void GuardConnections();
    void OnPlayerEnteredRoom(NetworkConnection& connection) const;
    void OnPlayerLeftRoom(NetworkConnection& connection) const;
    void PlaySound(bool join) const;

    // Heartbeat.
    /// This peer hosts a room, and no heartbeat is running.
    bool IsHeartbeatIdle() const;
    void TickHeartbeat();
    void StartHeartbeat();
    Routine CheckMatchExistenceAndRegister();
    Routine RecreateMatchIfMissing();
    /// For a host whose room clients cannot find: the room is published by another application, or the matchmaker
    /// refused its match. Once a visit, tells the counselor and the back-end, and keeps trying to publish the room.
    void WarnOfUnreachableRoom(JoinRoomFailedReason reason);
    /// Brings the next heartbeat forward, for a host whose match could not be created.
    void RetryMatchCreationSoon();
    Routine UpdatePlayerCountMatchData() const;

    // Leaving.
    void OnLeftRoom();

    // Notices.
    Routine NotifyEnterRoomSucceeded() const;
    Routine NotifyEnterRoomFailed(JoinRoomFailedReason reason);
    Routine NotifyLeaveRoom() const;

    // Debugging.
    Routine GetMatchListAndNitifySlack(std::string reasonStr);
    Routine ListMatchesUntilAnswered() const;

    std::string myNickName_;
    std::string myComment_;
    /// The user who pressed the enter button for the current attempt.
    std::string attemptUserId_;
    room_entry::RoomEntryState state_;
    /// Runs only while this peer hosts the room, and is kept from one visit to the next.
    float matchExsitanceCheckTimer = 0;
    /// Matches that failed during the current attempt.
    std::vector<MatchId> _invalidRoomIds;
    std::optional<Match> _matchTryingToJoin;
    Callback<const MatchList&> _getMatchListTestCallback;
};

} // namespace velmo

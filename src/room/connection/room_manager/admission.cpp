#include "platform/audio/scene/audio_source.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/nick_names.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"

#include <algorithm>
#include <set>

namespace velmo {

namespace {

/// Seconds from its arrival in which a client must give its user id and role, or leave a full room by itself.
constexpr double IntroductionDeadline = 10;
constexpr double FullRoomDeadline = 3;

/// How many open connections got their player object before this one.
std::ptrdiff_t CountPlayersAheadOf(NetId id, const std::vector<Handle<NetworkConnection>>& connections)
{
    return std::ranges::count_if(connections, [id](const Handle<NetworkConnection>& other) {
        return other->IsOpen() && other->Player() && other->Player()->Id() < id;
    });
}

bool IsNickNameTaken(const std::string& key)
{
    return std::ranges::any_of(VelmoPlayerManager::PlayerList(), [&](const Handle<VelmoPlayerManager>& player) {
        const NullableString& name = player->playerNickName.Value();
        return !player->IsLocalPlayer() && name && NickNameKey(*name) == key;
    });
}

} // namespace

void VelmoRoomManager::AddNewPlayer(VelmoPlayerManager& newPlayer)
{
    const bool isMine = newPlayer.IsLocalPlayer();
    if (isMine && std::ssize(Players()) > MaxPlayerCount()) {
        log::Warning("部屋に入れてしまったが自身はルーム内{0}番目のプレイヤーなので退室する", MaxPlayerCount() + 1);
        LeaveRoom();
        return OnJoinRoomFailed(JoinRoomFailedReason::PlayerCountMax);
    }
    if (newPlayer.IsServer() && !isMine)
        KickOlderCopiesOf(newPlayer);

    // Nick names stay out of the log, as all else that people say.
    log::Info("AddNewPlayer[player {}]", newPlayer.Identity().Id());
    if (isMine) {
        log::Info("player {}は自分なので重複しないニックネームを設定する", newPlayer.Identity().Id());
        StartRoutine(WaitAndExec(SetMyNickName()));
    }
}

Routine VelmoRoomManager::WaitAndExec(std::string nickName) const
{
    while (!VelmoChatManager::Instance()) {
        log::Info("ChatManagerのインスタンスが設定されるまで待機");
        co_await NextFrame();
    }
    VelmoChatManager::Instance()->SendFirstMessage(nickName, myComment_);
}

void VelmoRoomManager::UpdatePlayerList()
{
    log::Info("UpdatePlayerList()");
    if (Network().IsServerActive())
        StartRoutine(UpdatePlayerCountMatchData());
    OnPlayerListUpdated.Raise(Players());
}

void VelmoRoomManager::KickOlderCopiesOf(const VelmoPlayerManager& newPlayer)
{
    // Of two copies that arrive in one frame, the one that was kicked must not take the other with it.
    if (!newPlayer.Identity().Owner()->IsOpen())
        return;
    log::Info("自身がホストなので新規プレイヤーとのID重複チェックを実施");
    const NullableString& id = newPlayer.playerUserId.Value();
    log::Info("新プレイヤーのUserIdは{}", id.value_or(""));
    for (const Handle<VelmoPlayerManager>& other : Players()) {
        if (other.Get() != &newPlayer && other->objectRole.Value() == PlayerRole::Client
            && other->playerUserId.Value() == id)
            KickPlayer(*other, KickReason::SameUserIdDetected);
    }
}

std::string VelmoRoomManager::SetMyNickName() const
{
    log::Info("ルーム内プレイヤーリスト=[{}人]", Players().size());
    // As the host will give it, so that the name that this user is told is the room's.
    const std::string candidate = FirstFreeNickName(ShownNickName(myNickName_), IsNickNameTaken);
    if (candidate != ShownNickName(myNickName_))
        log::Info("先にルームに参加していた[他のプレイヤー]は自分とニックネームが同じ");
    LocalPlayer()->CmdSetPlayerNickName(candidate);
    log::Info("ルーム内のニックネーム重複を考慮して自身のニックネームを決定");
    return candidate;
}

bool VelmoRoomManager::HasPlaceInRoom(const NetworkConnection& client)
{
    const Handle<NetworkIdentity> player = client.Player();
    return player && CountPlayersAheadOf(player->Id(), Network().Connections()) < MaxPlayerCount();
}

std::optional<int> VelmoRoomManager::FreePlaceFor(const NetworkConnection& client)
{
    if (!HasPlaceInRoom(client))
        return std::nullopt;
    std::set<int> held;
    for (const Handle<NetworkConnection>& other : Network().Connections()) {
        const Handle<VelmoPlayerManager> player = VelmoPlayerManager::Of(*other);
        if (other.Get() != &client && other->IsOpen() && player && !player->IsLocalPlayer() && player->ChatPlace())
            held.insert(*player->ChatPlace());
    }
    // Each client that holds a place came in among the first, so there are never more of them than places.
    for (int place = ChatBudget::CounselorPlace + 1; place < MaxPlayerCount(); ++place) {
        if (!held.contains(place))
            return place;
    }
    return std::nullopt;
}

void VelmoRoomManager::GuardConnections()
{
    const std::vector<Handle<NetworkConnection>> connections = Network().Connections();
    for (const Handle<NetworkConnection>& connection : connections) {
        if (connection->IsLocal() || !connection->IsOpen())
            continue;
        const Handle<VelmoPlayerManager> player = VelmoPlayerManager::Of(*connection);
        const bool isKnown = player && player->objectRole.Value() != PlayerRole::Undefined;
        const bool isTooMany = player && !HasPlaceInRoom(*connection);
        const double age = World::Current().Time() - connection->ConnectedAt();
        if (isKnown && !isTooMany) {
            connection->AdmitToVoice();
        } else if (age >= (isTooMany ? FullRoomDeadline : IntroductionDeadline)) {
            log::Warning("{} is closed: {}", connection->ToString(),
                         isTooMany ? "the room is full" : "it gave no user id and role");
            connection->Disconnect();
        }
    }
}

void VelmoRoomManager::OnPlayerEnteredRoom(NetworkConnection& connection) const
{
    log::Info("OnPlayerEnteredRoom: {}", connection.ToString());
    PlaySound(true);
}

void VelmoRoomManager::OnPlayerLeftRoom(NetworkConnection&) const
{
    PlaySound(false);
}

void VelmoRoomManager::PlaySound(bool join) const
{
    Object().GetComponent<AudioSource>()->PlayOneShot(join ? joinAudioClip : leaveAudioClip);
}

} // namespace velmo

#include "core/game/velmo_game_manager.h"
#include "platform/system/wall_clock.h"
#include "room/connection/room_match.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"

namespace velmo {

namespace {

constexpr double PauseWhileWithoutMatch = 1;
/// A room id that is refused is mostly one that the matchmaker keeps for a creator whose link it lost, for 15 s.
constexpr float PauseAfterRefusedCreation = 2;
/// That creator may have been this user's application, which ended before it heard the ticket of its last creation.
/// Refusals that go on for longer have another cause.
constexpr double LongestKeptRoomId = 16;

constexpr std::string_view RoomHostedElsewhereWhileHosting =
    "この相談室が、別の場所でも開かれています。\n相談者がそちらに案内されるおそれがあります。\n"
    "運営担当者へご連絡ください。";
constexpr std::string_view RoomNotPublishedWhileHosting =
    "相談者がこの相談室を\n見つけられない状態です。\n準備は自動で続けていますので、\n運営担当者へご連絡ください。";

MatchData PlayerCountData()
{
    return {{MatchKeyPlayerCount, std::int64_t{std::ssize(VelmoPlayerManager::PlayerList())}}};
}

MatchData HeartbeatData()
{
    MatchData data = PlayerCountData();
    data[MatchKeyUpdatedAt] = Clock().FormatInLocale(Clock().Now());
    return data;
}

} // namespace

bool VelmoRoomManager::IsHeartbeatIdle() const
{
    const auto* room = std::get_if<room_entry::InRoom>(&state_);
    return Network().IsServerActive() && room && !room->_checkMatchExistenceAndRegisterCo.IsRunning();
}

void VelmoRoomManager::TickHeartbeat()
{
    if (!IsHeartbeatIdle())
        return;
    matchExsitanceCheckTimer += GetWorld().DeltaTime();
    if (matchExsitanceCheckTimer < MatchExsitanceCheckIntervalSec)
        return;
    matchExsitanceCheckTimer = 0;
    StartHeartbeat();
}

void VelmoRoomManager::StartHeartbeat()
{
    RoutineHandle heartbeat = StartRoutine(CheckMatchExistenceAndRegister());
    if (auto* room = std::get_if<room_entry::InRoom>(&state_))
        room->_checkMatchExistenceAndRegisterCo = room_entry::OwnedRoutine(std::move(heartbeat));
}

Routine VelmoRoomManager::CheckMatchExistenceAndRegister()
{
    log::Info("CheckMatchExistenceAndRegister");
    co_await NextFrame();
    while (!MatchClient().IsReady()) {
        auto connect = ConnectToMatchmaker();
        co_await connect;
    }
    log::Info("マッチメイキングサーバーに接続済み");

    if (MatchClient().CurrentMatch()) {
        MatchClient().SetMatchData(HeartbeatData(), [](bool success, const Match& match) {
            log::Info("マッチデータを登録した success={0} match = {1}", success, match.ToString());
        });
    } else {
        log::Error("現在のマッチがnull マッチデータ更新処理は実施できない");
    }

    if (!searchOwnMatchAndRecreatePeriodically)
        co_return log::Info("フラグがないため検索とマッチ再作成は実施しない");
    auto recreate = RecreateMatchIfMissing();
    co_await recreate;
}

Routine VelmoRoomManager::RecreateMatchIfMissing()
{
    const Pending<MatchList> listed;
    auto list = ListRoomMatches(listed);
    co_await list;
    const bool found = listed.Value() && !listed.Value()->empty();
    // A list that failed says nothing of a match that this host still holds.
    if (MatchClient().CurrentMatch() && (found || !listed.Value()))
        co_return log::Info("同IDのマッチの存在を検索結果に発見（ゴーストマッチの可能性もあり）");
    // Without a match of our own, the one found may be ours, about to end with our last connection, which our
    // creation takes back. Any other has been published by another application, which clients would then reach.
    if (HoldsMatchOfAnother(listed.Value()))
        co_return WarnOfUnreachableRoom(JoinRoomFailedReason::HostedElsewhere);

    // Until the relay has said where clients reach this host, no creation is asked for, and its report makes one.
    if (!Network().PublicEndpoint())
        co_return RetryMatchCreationSoon();
    log::Info("このマッチが検索結果から消失しているので再度作成");
    const Pending<bool> answered;
    Network().RequestCreateOnlyMatch(HeartbeatData(), [answered](bool success, const Match& match) {
        log::Info("マッチ再作成 success={0} match={1}", success, match.ToString());
        answered.Resolve(success);
    });
    co_await answered;
    auto* room = std::get_if<room_entry::InRoom>(&state_);
    if (answered.Value() && room)
        room->refusedSince.reset();
    if (answered.Value())
        co_return;
    // A request that was lost with the connection fails too, and the loss is known by the next frame.
    co_await NextFrame();
    room = std::get_if<room_entry::InRoom>(&state_);
    if (!MatchClient().IsReady() || !room)
        co_return RetryMatchCreationSoon();
    const double now = GetWorld().Time();
    if (!room->refusedSince)
        room->refusedSince = now;
    if (now - *room->refusedSince >= LongestKeptRoomId)
        WarnOfUnreachableRoom(JoinRoomFailedReason::MatchRefused);
    else
        RetryMatchCreationSoon();
}

void VelmoRoomManager::WarnOfUnreachableRoom(JoinRoomFailedReason reason)
{
    const bool elsewhere = reason == JoinRoomFailedReason::HostedElsewhere;
    if (elsewhere)
        log::Error("ホスト中のルームIDのマッチを別のアプリケーションが作成している");
    else
        log::Error("マッチメイキングサーバーがこのルームのマッチの作成を拒否した");
    RetryMatchCreationSoon();
    auto* room = std::get_if<room_entry::InRoom>(&state_);
    if (!room || std::exchange(room->warnedOfUnreachableRoom, true))
        return;
    Game().ShowDialog(std::string(elsewhere ? RoomHostedElsewhereWhileHosting : RoomNotPublishedWhileHosting));
    StartRoutine(NotifyEnterRoomFailed(reason));
}

void VelmoRoomManager::RetryMatchCreationSoon()
{
    log::Warning("マッチを作成できなかったので{}秒後に再試行する", PauseAfterRefusedCreation);
    matchExsitanceCheckTimer =
        std::max(matchExsitanceCheckTimer, MatchExsitanceCheckIntervalSec - PauseAfterRefusedCreation);
}

Routine VelmoRoomManager::UpdatePlayerCountMatchData() const
{
    while (!MatchClient().CurrentMatch()) {
        log::Info("現在のマッチ情報がnullの間待機");
        if (!Network().IsClientActive())
            co_return log::Warning("ネットワークから切断されているのでマッチデータ更新処理を中断");
        co_await Seconds(PauseWhileWithoutMatch);
    }
    log::Info("現在のマッチ情報がnullでなくなった");
    // Every nick name comes through here, and a client may send thousands.
    if (MatchClient().CurrentMatch()->Integer(MatchKeyPlayerCount) != std::ssize(Players()))
        MatchClient().SetMatchData(PlayerCountData());
}

} // namespace velmo

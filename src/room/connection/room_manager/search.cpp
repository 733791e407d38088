/*
 * Looks up the matches published under the game's room id and either joins the newest usable one
 * or ends in OnJoinRoomFailed with a reason. GetRoomListAndJoin leads: it checks the internet
 * connection, then splits by role, since the counselor only checks for foreign matches and does
 * not join. Both roles list through ListRoomMatches, which connects to the matchmaker first if
 * needed. The routines hand their results back through a Pending that the caller reads after
 * awaiting them.
 */
#include "core/game/velmo_game_manager.h"
#include "core/web/internet_connection_checker.h"
#include "room/connection/room_match.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"

#include <algorithm>
#include <limits>

namespace velmo {

namespace {

constexpr double PauseAfterConnect = 1;
constexpr int EveryMatch = std::numeric_limits<std::int32_t>::max();

} // namespace

Routine VelmoRoomManager::GetRoomListAndJoin(std::optional<JoinRoomFailedReason> failedBefore)
{
    log::Info("Fetching match(room) list with room id = [{}]", Game().RoomId());
    // Copies of a Pending share one result, which is how the callback's captured copy fills the
    // one read below.
    const Pending<bool> online;
    auto probe = InternetConnectionChecker::Instance()->CheckInternetConnection(
        [online](bool reached) { online.Resolve(reached); });
    co_await probe;
    if (!online.Value()) {
        log::Warning("インターネット接続がないので入室処理中断");
        co_return OnJoinRoomFailed(JoinRoomFailedReason::NoInternetConnection);
    }

    if (Game().CurrentRole() == RoleEnum::Counselor) {
        // The counselor hosts its room itself, and whoever else publishes it may read all that is said there. A
        // match that no client would take still keeps the room id from the counselor.
        const Pending<MatchList> listed;
        auto list = ListRoomMatches(listed);
        co_await list;
        // The failure has been reported inside EndedByRefusedAccessKey, so a plain return keeps it
        // from being reported twice.
        if (EndedByRefusedAccessKey())
            co_return;
        if (HoldsMatchOfAnother(listed.Value()))
            co_return OnJoinRoomFailed(JoinRoomFailedReason::HostedElsewhere);
        // Only the log line differs here. A failed listing, an empty one and one with only the
        // counselor's own matches all end as RoomNotFound.
        if (listed.Value() && !listed.Value()->empty())
            log::Info("以前に自分が作成したマッチなので作成し直す");
        else
            log::Info("ルームID[{}]にヒットするマッチなし", Game().RoomId());
        co_return OnJoinRoomFailed(JoinRoomFailedReason::RoomNotFound);
    }

    const Pending<std::vector<Match>> found;
    auto search = GetFilteredMatch(found);
    co_await search;
    if (EndedByRefusedAccessKey())
        co_return;
    const std::vector<Match> matches = SortMatchesByDate(found.Value());
    // Tested after the sort, because that also drops matches that are too old and can empty a list
    // that had entries.
    if (matches.empty()) {
        log::Info("ルームID[{}]にヒットするマッチなし", Game().RoomId());
        // A search that follows an earlier failure reports that first reason instead of
        // RoomNotFound.
        co_return OnJoinRoomFailed(failedBefore.value_or(JoinRoomFailedReason::RoomNotFound));
    }
    // Only the newest match is considered; a full one is not passed over for an older one. A match
    // without a player count does not count as full, because an empty optional compares less than
    // any number.
    if (matches.front().Integer(MatchKeyPlayerCount) >= MaxPlayerCount()) {
        log::Info("ID[{0}]のルームは人数が最大({1})", Game().RoomId(), MaxPlayerCount());
        co_return OnJoinRoomFailed(JoinRoomFailedReason::PlayerCountMax);
    }
    auto join = JoinAndConnect(matches.front());
    co_await join;
}

Routine VelmoRoomManager::GetFilteredMatch(Pending<std::vector<Match>> result)
{
    const Pending<MatchList> listed;
    auto list = ListRoomMatches(listed);
    co_await list;
    // From here on a failed listing looks the same as one without matches.
    std::vector<Match> matches = listed.Value().value_or(std::vector<Match>());
    if (matches.empty())
        log::Info("検索したがマッチ結果が0");
    std::erase_if(matches, [this](const Match& match) {
        return !IsMatchOfRoom(match, Game().RoomId()) || std::ranges::count(_invalidRoomIds, match.id) > 0;
    });
    result.Resolve(std::move(matches));
}

Routine VelmoRoomManager::ListRoomMatches(Pending<MatchList> result)
{
    // Makes no attempt if the client is ready already. Otherwise each attempt takes at least the
    // pause in ConnectToMatchmaker.
    for (int attempts = 0; !MatchClient().IsReady() && attempts < MaxRetryConnectMatchMakerCount; ++attempts) {
        auto connect = ConnectToMatchmaker();
        co_await connect;
        // A refused access key stays refused however often it is tried.
        if (MatchClient().IsAccessRefused())
            break;
    }
    if (!MatchClient().IsReady())
        log::Warning("マッチメイキングサーバーへの接続がタイムアウト");

    const Pending<MatchList> listed;
    MatchClient().ListMatches(0, EveryMatch, RoomFilter(), [listed](bool success, const MatchList& matches) {
        if (!success)
            log::Warning("マッチ検索処理自体に失敗");
        listed.Resolve(matches);
    });
    co_await listed;
    MatchList matches = listed.Value();
    // An empty optional stays distinct from an empty list. The room id is compared again here, so
    // the result holds no other room's match whatever the filter let through.
    if (matches) {
        std::erase_if(*matches, [](const Match& match) { return match.Text(MatchKeyRoomId) != Game().RoomId(); });
    }
    result.Resolve(std::move(matches));
}

// True means that the failure has been reported already and the caller must simply stop.
bool VelmoRoomManager::EndedByRefusedAccessKey()
{
    if (!MatchClient().IsAccessRefused())
        return false;
    log::Error("マッチメイキングサーバーがアクセスキーを受け付けない 設定の誤り");
    OnJoinRoomFailed(JoinRoomFailedReason::AccessRefused);
    return true;
}

bool VelmoRoomManager::HoldsMatchOfAnother(const MatchList& matches) const
{
    return matches
        && std::ranges::any_of(*matches, [this](const Match& match) { return !MatchClient().CreatedMatch(match); });
}

MatchData VelmoRoomManager::RoomFilter()
{
    return {{MatchKeyRoomId, Game().RoomId()}};
}

Routine VelmoRoomManager::ConnectToMatchmaker() const
{
    log::Info("マッチメイキングサーバーに接続する");
    auto connect = MatchClient().Connect();
    co_await connect;
    // Readiness is read only after this pause, both by the log line below and by the retry loop in
    // ListRoomMatches.
    co_await Seconds(PauseAfterConnect);
    log::Info("マッチメイキングサーバーへの接続結果 ready={}", MatchClient().IsReady());
}

// The match is taken by value because it is read again after the join has been awaited.
Routine VelmoRoomManager::JoinAndConnect(Match match)
{
    log::Info("ヒットしたので参加する マッチ(ルーム)情報={0}", match.ToString());
    _matchTryingToJoin = match;
    log::Info("useJoinMatch");
    const Pending<bool> joined;
    MatchClient().JoinMatch(match, [joined](bool success, const Match&) { joined.Resolve(success); });
    co_await joined;
    log::Info("result of JoinMatch success={0}", joined.Value());
    // A failed join does not end the attempt: the address below comes from the listed match, not
    // from the answer to the join.
    if (!joined.Value())
        log::Warning("JoinMatchに失敗 原因不明");

    VelmoNetworkManager& network = Network();
    network.networkAddress = match.Text(MatchKeyHostAddress).value_or("");
    network.networkPort = match.Integer(MatchKeyHostPort).value_or(0);
    network.hostFingerprint = match.Text(MatchmakingClient::FingerprintKey).value_or("");
    StartConnecting();
    // Only what StartClient throws itself lands here. Later connection errors arrive through the
    // network manager's events.
    try {
        network.StartClient();
    } catch (const std::exception& error) {
        log::Warning("StartClientで例外発生 入室を試行した部屋が無効な時に発生する？ {0}", error.what());
        OnJoinRoomFailed(JoinRoomFailedReason::InvalidRoom);
    }
}

} // namespace velmo

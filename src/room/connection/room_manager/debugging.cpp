/*
 * Diagnostic calls around matchmaking: they list matches in the log, end the current match, and
 * start or stop the client. The listing repeats until the matchmaker delivers a list, then logs it
 * and hands it to OnGetMatchListResult. GetMatchListAndNitifySlack waits for such a list through a
 * callback and sends it as text to Slack.
 */
#include "core/game/velmo_game_manager.h"
#include "core/web/velmo_slack_notify.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"

namespace velmo {

namespace {

constexpr int ListedMatches = 10;
constexpr double PauseForList = 1;

std::string DescribeMatches(const MatchList& matches)
{
    if (!matches || matches->empty())
        return "No Match";
    // For two matches the text holds five rules: two at the top, one after each match and one at
    // the end.
    const std::string rule = "----------\n";
    std::string text = "\n" + rule + rule;
    for (const Match& match : *matches)
        text += match.ToString() + rule;
    return text + rule;
}

void LogMatches(const std::vector<Match>& matches)
{
    log::Info("マッチ検索処理が終了");
    log::Info("マッチ検索結果----ここから----");
    for (const Match& match : matches)
        log::Info("{}", match.ToString());
    log::Info("マッチ検索結果----ここまで----");
}

} // namespace

void VelmoRoomManager::GetMatchListTest()
{
    log::Info("GetMatchListTest() ready={}", MatchClient().IsReady());
    StartRoutine(ListMatchesUntilAnswered());
}

void VelmoRoomManager::DestroyMatchTest() const
{
    MatchClient().DestroyMatch();
    log::Info("DestroyMatch()を実行した");
}

void VelmoRoomManager::StartClientTest()
{
    log::Info("StartClientTest()を実行した");
    Network().StartClient();
}

void VelmoRoomManager::StopClientTest()
{
    log::Info("StopClientTest()を実行した");
    Network().StopClient();
}

Routine VelmoRoomManager::GetMatchListAndNitifySlack(std::string reasonStr)
{
    const Pending<std::string> matchList;
    // The copy of the Pending in the callback resolves the one awaited below. The callback has to
    // be in place before the search starts, since a started routine runs at once up to its first
    // wait.
    _getMatchListTestCallback = [matchList](const MatchList& matches) { matchList.Resolve(DescribeMatches(matches)); };
    GetMatchListTest();
    co_await matchList;
    _getMatchListTestCallback = {};
    Game().ApiManager()->SlackNotify()->NotifyError(reasonStr, matchList.Value());
}

Routine VelmoRoomManager::ListMatchesUntilAnswered() const
{
    for (int attempt = 1;; ++attempt) {
        log::Info("マッチ検索 {}回目 ready={}", attempt, MatchClient().IsReady());
        while (!MatchClient().IsReady()) {
            auto connect = ConnectToMatchmaker();
            co_await connect;
        }

        const Pending<MatchList> listed;
        MatchClient().ListMatches(0, ListedMatches, RoomFilter(),
                                  [listed](bool, const MatchList& list) { listed.Resolve(list); });
        // The answer is polled: one that comes after 0.2 s is picked up at 1 s, one already there
        // without a pause.
        while (!listed.IsReady())
            co_await Seconds(PauseForList);
        // An empty list is an answer too and ends the loop. A missing one leads to another
        // attempt, whatever the success flag said.
        if (listed.Value()) {
            LogMatches(*listed.Value());
            co_return OnGetMatchListResult(listed.Value());
        }

        log::Warning(
            "マッチ検索に失敗(成否値がfalse) ただこれでもマッチリストが取れていることがあるので処理続行 リトライする");
        MatchClient().Disconnect();
        log::Warning("マッチ検索処理に失敗したのでやり直し");
    }
}

} // namespace velmo

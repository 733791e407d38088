/*
 * Turns the lobby's fields and buttons into match requests. Creating and joining both begin by
 * listing the matches filtered by the room id, and the callback that gets the list then hosts or
 * joins. A joined match comes back through OnMatchJoined, which starts the client.
 */
#include "room/prototypes/simple_multiplayer_controller.h"

#include "room/connection/room_match.h"

namespace velmo {

void SimpleMultiplayerController::DrawLobby(DebugGui& gui)
{
    _roomId = gui.TextField({10, 10, 150, 48}, _roomId, MaxTextLength);
    myNickName_ = gui.TextField({10, 68, 150, 48}, myNickName_, MaxTextLength);
    if (gui.Button({10, 126, 150, 48}, "CreateRoom"))
        CreateRoom();
    if (gui.Button({10, 184, 150, 48}, "JoinRoom"))
        JoinRoom();
}

void SimpleMultiplayerController::DrawMatchButtons(DebugGui& gui)
{
    if (gui.Button({10, 90, 150, 48}, "LeaveRoom"))
        LeaveRoom();
}

void SimpleMultiplayerController::OnMatchCreated(const Match& match)
{
    log::Info("Created match: {}", TextOf(match, MatchKeyRoomId).value_or(""));
}

void SimpleMultiplayerController::OnMatchJoined(const Match& match)
{
    log::Info("Joined match: {} {}:{}", TextOf(match, MatchKeyRoomId).value_or(""), hostAddress, hostPort);
    matchClient->StartClient(match);
}

void SimpleMultiplayerController::TryCreateMatch(const std::string& roomId)
{
    // The id is captured by value, so the match is created under the id that was searched for even
    // if the field is edited meanwhile. A failed search creates nothing, because it cannot rule
    // out a match with the same id.
    const auto createUnlessListed = [this, roomId](bool success, const MatchList& matches) {
        if (!success || !matches)
            return log::Warning("マッチ検索処理失敗 (「マッチが見つからない」ではない)");
        // Only an equal id stops the creation: a listed match with "12345" would not block "1234".
        if (std::ranges::any_of(*matches, [&](const Match& match) { return TextOf(match, MatchKeyRoomId) == roomId; }))
            return log::Info("同じルームIDのマッチがあるためマッチ作成を中断");
        Host({{MatchKeyRoomId, roomId}});
    };
    matchClient->ListMatches(0, PageSize, {{MatchKeyRoomId, roomId}}, {this, createUnlessListed});
}

void SimpleMultiplayerController::GetMatchList()
{
    log::Info("Fetching match list");
    matchClient->ListMatches(0, PageSize, {{MatchKeyRoomId, _roomId}},
                             {this, &SimpleMultiplayerController::JoinFirstMatch});
}

void SimpleMultiplayerController::JoinFirstMatch(bool success, const MatchList& matches)
{
    if (!success || !matches)
        return log::Warning("Matching failed");
    if (matches->empty())
        return log::Info("Nothing matches");
    if (matches->size() > 1)
        log::Warning("2件以上ヒットしたため最初のマッチに接続する");
    Join(matches->front());
}

} // namespace velmo

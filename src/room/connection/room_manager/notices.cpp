/*
 * Tells the back-end that the local user entered the room, failed to enter or left. The routines
 * build a request from the game's state and await the call, and the outcome of the two entry
 * notices goes only to the log. The exit notice first waits for the chat manager's final log.
 */
#include "core/game/velmo_game_manager.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/exit_notice.h"
#include "room/connection/velmo_room_manager.h"

namespace velmo {

namespace {

// The callback keeps views, not copies of the text, so pass string literals or other text that
// outlives the call. No response at all counts as a failure.
VelmoApiManager::NoticeCallback LogOutcome(std::string_view succeeded, std::string_view failed)
{
    return [=](const std::optional<CommonResponse>& response) {
        if (response && response->success)
            log::Info("{}", succeeded);
        else
            log::Warning("{}", failed);
    };
}

} // namespace

Routine VelmoRoomManager::NotifyEnterRoomSucceeded() const
{
    const NotifyEnterRoomSucceededRequest request(Game().RoomId(), myNickName_, myComment_, Game().UserId());
    auto notice =
        Game().ApiManager()->NotifyEnterRoomSucceeded(request, LogOutcome("入室成功通知に成功", "入室成功通知に失敗"));
    co_await notice;
}

Routine VelmoRoomManager::NotifyEnterRoomFailed(JoinRoomFailedReason reason)
{
    const std::string reasonStr(JoinRoomFailedReasonString(reason));
    log::Info("入室失敗理由エラーコードを設定 -> {}", reasonStr);
    const NotifyEnterRoomFailedRequest request(Game().RoomId(), reasonStr, Game().UserId());
    auto notice =
        Game().ApiManager()->NotifyEnterRoomFailed(request, LogOutcome("入室失敗通知に成功", "入室失敗通知に失敗"));
    co_await notice;
    if (Game().Config().DebugMode())
        StartRoutine(GetMatchListAndNitifySlack(reasonStr));
}

Routine VelmoRoomManager::NotifyLeaveRoom() const
{
    // The notice is the back-end's only copy of the chat log, so closing the window waits for it.
    const auto hold = GetWorld().HoldQuit();
    // This wait comes before the role is asked, so the final log has to be filled for a client
    // too, although only the counselor sends it.
    while (VelmoChatManager::Instance()->FinalChatLogs().empty()) {
        log::Info("チャットログに値が設定されるまで待機");
        co_await NextFrame();
    }
    std::string chat;
    if (Game().CurrentRole() == RoleEnum::Counselor) {
        log::Info("支援スタッフなのでチャットログも退室通知APIに含める");
        chat = VelmoChatManager::Instance()->FinalChatLogs();
    }
    auto delivery = DeliverExitNotice(NotifyLeaveRoomRequest(Game().RoomId(), Game().UserId(), chat),
                                      Game().CurrentRole() == RoleEnum::Counselor);
    co_await delivery;
}

} // namespace velmo

#include "room/connection/exit_notice.h"

#include "core/game/velmo_game_manager.h"

#include <algorithm>

namespace velmo {

namespace {

constexpr double FirstRetrySeconds = 2;
constexpr double LongestRetrySeconds = 60;
/// The application ends soon after a quit has been asked for, so the pauses give way to this.
constexpr double RetrySecondsWhileQuitting = 0.5;

constexpr auto NotYetArrived =
    "相談の記録をまだ送信できていません。\n自動で送信を続けていますので、このままお待ちください";
constexpr auto Arrived = "相談の記録を送信しました";

/// What the user is to be told, once no other dialog is in the way.
struct Tidings {
    std::string text;

    void ShowIfFree()
    {
        VelmoGameManager& game = *VelmoGameManager::Instance();
        if (!text.empty() && !game.IsDialogShown())
            game.ShowDialog(std::exchange(text, {}));
    }
};

/// Ends with the application too, and says so when the notice is lost then.
struct Outcome {
    bool arrived = false;

    ~Outcome()
    {
        if (!arrived)
            log::Error("退室通知に失敗: the application ended before the back-end took the exit notice.");
    }
};

} // namespace

Routine DeliverExitNotice(NotifyLeaveRoomRequest request, bool tellUser)
{
    Outcome outcome;
    Tidings tidings;
    double pause = FirstRetrySeconds;
    int attempt = 1;
    for (;; ++attempt) {
        auto notice = VelmoGameManager::Instance()->ApiManager()->NotifyLeaveRoom(
            request,
            [&](const std::optional<CommonResponse>& response) { outcome.arrived = response && response->success; });
        co_await notice;
        if (outcome.arrived)
            break;
        log::Warning("退室通知に失敗 ({} attempts so far); it is tried again.", attempt);
        if (tellUser && attempt == 1)
            tidings.text = NotYetArrived;

        World& world = World::Current();
        const double start = world.Time();
        while (world.Time() - start < (world.IsQuitting() ? RetrySecondsWhileQuitting : pause)) {
            tidings.ShowIfFree();
            co_await NextFrame();
        }
        pause = std::min(pause * 2, LongestRetrySeconds);
    }
    log::Info("退室通知に成功");
    if (!tellUser || attempt == 1)
        co_return;
    tidings.text = Arrived;
    for (tidings.ShowIfFree(); !tidings.text.empty(); tidings.ShowIfFree())
        co_await NextFrame();
}

} // namespace velmo

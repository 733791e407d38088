/*
 * Turns the back-end's login answer into a verdict. JudgeLogin first checks the user id, then
 * hands a refusal to JudgeRefusal and an accepted login to JudgeReservation. The first rule that
 * fails decides the result.
 */
#include "core/game/login_rules.h"

#include "platform/base/log.h"
#include "platform/system/text.h"
#include "platform/system/wall_clock.h"

namespace velmo {

namespace {

constexpr std::chrono::minutes EarliestLoginBeforeReservation(10);

LoginVerdict JudgeRefusal(const std::string& reason)
{
    if (reason == LoginResponse::FailedReason_Unknown)
        return {LoginResultEnum::Failed_Unknown, reason};
    // An unfamiliar reason is only logged; it still counts as invalid input, like an empty one.
    if (!reason.empty() && reason != LoginResponse::FailedReason_Login_Failed)
        log::Warning("ログイン失敗理由の判定に失敗 reason={}", reason);
    return {LoginResultEnum::Failed_InvalidInput, reason};
}

LoginVerdict JudgeReservation(const std::string& reservedDate)
{
    // Lowered first, so NULL in capitals also means no reservation.
    if (IsMissingId(AsciiLower(reservedDate)))
        return {LoginResultEnum::Failed_NoReservation};
    const std::optional<LocalTime> start = Clock().Parse(reservedDate);
    if (!start) {
        log::Warning("予約時間文字列[{}]のフォーマットが想定外 ログイン失敗扱い", reservedDate);
        return {LoginResultEnum::Failed_Unknown};
    }
    // For a start at 15:00, a login at 14:49 is 11 minutes early and refused, while 14:50 passes.
    // A start in the past gives a negative difference and passes too.
    if (*start - Clock().Now() > EarliestLoginBeforeReservation)
        return {LoginResultEnum::Failed_TooEarlyToEnterRoom, Clock().FormatInLocale(*start, "yyyy/MM/dd HH:mm")};
    return {};
}

} // namespace

bool IsMissingId(std::string_view id)
{
    return id.empty() || id == "null";
}

LoginVerdict JudgeLogin(const LoginResponse& response)
{
    if (IsMissingId(response.user_id))
        return {LoginResultEnum::Failed_InvalidInput};
    if (!response.success)
        return JudgeRefusal(response.failed_reason);
    LoginVerdict verdict = JudgeReservation(response.reserved_date);
    // The room is checked last, so a user who is too early learns the time even if no room id was
    // sent.
    if (verdict.result == LoginResultEnum::Success && IsMissingId(response.room_id))
        return {LoginResultEnum::Failed_NoReservation};
    return verdict;
}

} // namespace velmo

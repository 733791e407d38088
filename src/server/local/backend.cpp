/*
 * Answers the posts of a back-end from a fixed list of accounts and a clock. A path is first
 * reduced to its call name, then the body is parsed; a login is answered from the accounts, while
 * a notice goes to the sink given at construction.
 */
#include "server/local/backend.h"

#include <algorithm>

namespace velmo {

namespace {

std::string_view CallAt(std::string_view path)
{
    // Both "/api/login.php" and "/test/api/login.php" give "login.php"; a path under neither base
    // gives an empty view, which matches no call and ends in a 404.
    for (const std::string_view base : {"/api/", "/test/api/"}) {
        if (path.starts_with(base))
            return path.substr(base.size());
    }
    return {};
}

} // namespace

Backend::Backend(std::vector<Account> accounts, const WallClock& clock, NoticeSink keepNotice)
    : accounts_(std::move(accounts))
    , clock_(clock)
    , keepNotice_(std::move(keepNotice))
{
}

Backend::Answer Backend::Post(const std::string& path, std::string_view body) const
{
    const std::string_view call = CallAt(path);
    const bool isNotice = call == "enter.php" || call == "waiting.php" || call == "exit.php";
    if (!isNotice && call != "login.php")
        return {404};
    std::optional<JsonRecord> request = JsonRecord::Parse(body);
    if (!request)
        return {400};
    if (!isNotice)
        return {200, Login(*request).ToJson()};
    // Added so that the kept record tells which notice it was and under which base it came.
    request->Set("path", path);
    return {200, JsonRecord{{"success", keepNotice_(*request)}}.ToJson()};
}

JsonRecord Backend::Login(const JsonRecord& request) const
{
    const auto account = std::ranges::find(accounts_, request.Get<std::string>("id"), &Account::email);
    if (account == accounts_.end() || account->password != request.Get<std::string>("pwd"))
        return {{"success", false}, {"user_id", "null"}, {"failed_reason", "Login_Failed"}};

    const bool reserved = !account->room.empty();
    // Counted from each login, so a later login moves the start along with it.
    const std::string start = FormatTime(clock_.Now() + account->startsIn, "yyyy-MM-dd HH:mm:ss");
    return {{"success", true},
            {"reserved_date", reserved ? start : "null"},
            {"room_id", reserved ? account->room : "null"},
            {"is_staff", account->staff},
            {"user_id", account->userId}};
}

} // namespace velmo

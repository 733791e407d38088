/*
 * Plays the web in memory and holds back each answer until the next delivery. Get and Post queue a
 * pending result beside its finished response, and Deliver resolves what has queued up. A post
 * that reaches the back-end is handled at once, so its notices are there before the caller sees
 * the answer.
 */
#include "simulation/memory_web.h"

#include "platform/base/format.h"
#include "platform/base/random.h"

#include <algorithm>

namespace velmo::test {

namespace {

constexpr std::uint64_t RoomIdSeed = 1;

} // namespace

MemoryWeb::MemoryWeb(const WallClock& clock)
    : accounts_(ReadAccounts(
        ResourceFolder() / "accounts.toml",
        [random = Random(RoomIdSeed)]() mutable { return Format("{:016x}{:016x}", random.Next(), random.Next()); }))
    , backend_(accounts_, clock, [this](const JsonRecord& notice) {
        notices_.push_back(notice);
        return true;
    })
{
}

const std::string& MemoryWeb::RoomOf(std::string_view email) const
{
    const auto account = std::ranges::find(accounts_, email, &Account::email);
    if (account == accounts_.end())
        throw std::out_of_range("no such demo account");
    return account->room;
}

std::vector<JsonRecord> MemoryWeb::Notices(std::string_view call) const
{
    std::vector<JsonRecord> matching = notices_;
    // Matches the end of the path, so "exit.php" also finds a path with folders before it. The
    // full list stays as it was.
    std::erase_if(matching, [&](const JsonRecord& notice) { return !notice.Get<std::string>("path").ends_with(call); });
    return matching;
}

Pending<HttpResponse> MemoryWeb::Get(const std::string& /*url*/)
{
    return AnswerLater({online ? "" : "offline", {}});
}

Pending<HttpResponse> MemoryWeb::Post(const std::string& url, const std::string& body, const std::string& contentType)
{
    if (!online)
        return AnswerLater({"offline", {}});
    // Recorded before the checks below, so a post with a forced answer, a foreign address or too
    // long a body is listed too. One made offline is not.
    posts.push_back({url, body, contentType});
    if (forcedAnswer || !url.starts_with(host))
        return AnswerLater(forcedAnswer.value_or(HttpResponse{}));
    if (body.size() > Backend::LongestRequest)
        return AnswerLater({"HTTP status 413", {}});
    const Backend::Answer answer = backend_.Post(url.substr(host.size()), body);
    // An empty first field means success: status 200 gives "", status 404 gives "HTTP status 404".
    // The body goes along either way.
    return AnswerLater({answer.status == 200 ? "" : Format("HTTP status {}", answer.status), answer.body});
}

void MemoryWeb::Deliver()
{
    // The queue is emptied before the loop. A request made while an answer is being resolved joins
    // the new queue and waits for the next delivery.
    for (auto& [pending, response] : std::exchange(underWay_, {}))
        pending.Resolve(std::move(response));
}

Pending<HttpResponse> MemoryWeb::AnswerLater(HttpResponse response)
{
    return underWay_.emplace_back(Pending<HttpResponse>(), std::move(response)).first;
}

} // namespace velmo::test

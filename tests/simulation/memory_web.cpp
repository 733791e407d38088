#include "simulation/memory_web.h"

#include "platform/base/format.h"

namespace velmo::test {

MemoryWeb::MemoryWeb(const WallClock& clock)
    : backend_(ReadAccounts(ResourceFolder() / "accounts.toml"), clock, [this](const JsonRecord& notice) {
        notices_.push_back(notice);
        return true;
    })
{
}

std::vector<JsonRecord> MemoryWeb::Notices(std::string_view call) const
{
    std::vector<JsonRecord> matching = notices_;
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
    posts.push_back({url, body, contentType});
    if (forcedAnswer || !url.starts_with(host))
        return AnswerLater(forcedAnswer.value_or(HttpResponse{}));
    if (body.size() > Backend::LongestRequest)
        return AnswerLater({"HTTP status 413", {}});
    const Backend::Answer answer = backend_.Post(url.substr(host.size()), body);
    return AnswerLater({answer.status == 200 ? "" : Format("HTTP status {}", answer.status), answer.body});
}

void MemoryWeb::Deliver()
{
    for (auto& [pending, response] : std::exchange(underWay_, {}))
        pending.Resolve(std::move(response));
}

Pending<HttpResponse> MemoryWeb::AnswerLater(HttpResponse response)
{
    return underWay_.emplace_back(Pending<HttpResponse>(), std::move(response)).first;
}

} // namespace velmo::test

#pragma once

#include "platform/system/http.h"
#include "server/local/backend.h"

namespace velmo::test {

/// The web as the simulated applications see it: the local back-end with the demo accounts, one frame away.
class MemoryWeb final : public HttpClient {
public:
    /// Where it answers. The applications launched from now on are led there.
    std::string host = "https://backend.test";

    struct Request {
        std::string url;
        std::string body;
        std::string contentType;
    };

    explicit MemoryWeb(const WallClock& clock);

    /// While false, every request fails.
    bool online = true;
    /// When set, the answer to every post.
    std::optional<HttpResponse> forcedAnswer;

    /// Every post that was sent, to whatever address.
    std::vector<Request> posts;
    /// The notices that the back-end got for one call, such as "exit.php".
    std::vector<JsonRecord> Notices(std::string_view call) const;
    /// The room id of a demo account, such as "counselor@example.com". Each simulation draws the same ones.
    const std::string& RoomOf(std::string_view email) const;

    Pending<HttpResponse> Get(const std::string& url) override;
    Pending<HttpResponse> Post(const std::string& url, const std::string& body,
                               const std::string& contentType) override;

    /// Answers the requests made so far.
    void Deliver();

private:
    Pending<HttpResponse> AnswerLater(HttpResponse response);

    std::vector<JsonRecord> notices_;
    std::vector<Account> accounts_;
    Backend backend_;
    std::vector<std::pair<Pending<HttpResponse>, HttpResponse>> underWay_;
};

} // namespace velmo::test

#pragma once

#include "platform/base/pending.h"
#include "platform/base/services.h"

#include <string>

namespace velmo {

struct HttpResponse {
    /// Why there is no answer with a success status; empty when there is one.
    std::string error;
    std::string body;

    bool Failed() const { return !error.empty(); }
};

/// Every request ends: with an answer, an error or a time-out.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Fetches a page only to see whether it can be fetched; the body is thrown away.
    virtual Pending<HttpResponse> Get(const std::string& url) = 0;
    /// The body goes to the origin of `url` and nowhere else. An answer over 1 MiB is an error.
    virtual Pending<HttpResponse> Post(const std::string& url, const std::string& body,
                                       const std::string& contentType) = 0;
};

/// The current world's.
inline HttpClient& Http()
{
    return Services::Current().Get<HttpClient>();
}

} // namespace velmo

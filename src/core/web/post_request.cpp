/*
 * Sends a JSON request in three steps, any of which can end it with an error: the connection
 * probe, the post and the parsing of the answer. The callbacks run before the coroutine finishes,
 * so a caller that awaits it can read what they have stored.
 */
#include "core/web/post_request.h"

#include "core/web/internet_connection_checker.h"
#include "platform/system/http.h"

namespace velmo {

// Works on its own copy, so the record to be posted keeps its values. A member that is present is
// blanked, not removed, so the log still shows that it was there.
std::string ForTheLog(JsonRecord record)
{
    for (const char* member : {"pwd", "chat", "nickname", "comment"}) {
        if (record.Find(member))
            record.Set(member, std::string());
    }
    return record.ToJson();
}

Routine PostRequest(std::string url, JsonRecord request, Callback<const JsonRecord&> onSuccess,
                    Callback<ErrorType, const std::string&> onError)
{
    bool online = false;
    // The result comes through the callback, so `online` means something only after the await.
    auto probe = InternetConnectionChecker::Instance()->CheckInternetConnection([&](bool up) { online = up; });
    co_await probe;
    if (!online) {
        onError(ErrorType::NoInternetConnection, "");
        co_return;
    }

    auto post = Http().Post(url, request.ToJson(), "application/json");
    const HttpResponse response = co_await post;
    if (response.Failed()) {
        onError(ErrorType::Unknown, response.error);
        co_return;
    }

    // Only a parsed answer is logged: a broken server's error page may echo the request.
    const std::optional<JsonRecord> answer = JsonRecord::Parse(response.body);
    if (!answer) {
        onError(ErrorType::Unknown, "the answer is not a JSON object");
        co_return;
    }
    log::Info("Endpoint=[{}] requestBody=[{}] への応答 : \n{}", url, ForTheLog(request), ForTheLog(*answer));
    onSuccess(*answer);
}

} // namespace velmo

/*
 * Runs the back-end calls and folds the two callbacks of PostRequest into one with an optional
 * response. The three notices differ only in label, endpoint and record, and share Notify; Login
 * stands apart because it also reports the kind of error.
 */
#include "core/web/velmo_api_manager.h"

#include "core/web/post_request.h"
#include "platform/base/log.h"

namespace velmo {

namespace {

// The endpoint and the record are owned, as the coroutine can outlive the request they came from.
// The label may be a view because the callers pass literals.
Routine Notify(std::string_view label, std::string endpoint, JsonRecord request,
               VelmoApiManager::NoticeCallback callback)
{
    log::Info("{} 処理開始 Endpoint=[{}] {}", label, endpoint, ForTheLog(request));

    // Stays empty unless an answer was parsed. The error itself is only logged, so the caller
    // learns that the notice failed but not why.
    std::optional<CommonResponse> response;
    // Captures this coroutine's locals by reference, which holds because the post is awaited
    // before they go.
    const auto onSuccess = [&](const JsonRecord& answer) {
        response.emplace(answer);
        log::Info("{} succeeded: {}", label, response->success);
    };
    const auto onError = [&](ErrorType kind, const std::string& message) {
        log::Error("{} error: {}:{}", label, ToString(kind), message);
    };
    auto post = PostRequest(endpoint, request, onSuccess, onError);
    co_await post;
    callback(response);
}

} // namespace

Routine VelmoApiManager::Login(LoginRequest request, Callback<const std::optional<LoginResponse>&, ErrorType> callback)
{
    log::Info("ログインAPI 処理開始 Endpoint=[{}] id=[{}]", request.Endpoint(), request.id);

    std::optional<LoginResponse> response;
    // Still Unknown after a success, so the response has to be tested first.
    ErrorType error = ErrorType::Unknown;
    const auto onSuccess = [&](const JsonRecord& answer) {
        response.emplace(answer);
        log::Info("Login succeeded: {0}", response->success);
    };
    const auto onError = [&](ErrorType kind, const std::string& message) {
        log::Error("Login error: {0}:{1}", ToString(kind), message);
        error = kind;
    };
    auto post = PostRequest(request.Endpoint(), request.ToRecord(), onSuccess, onError);
    co_await post;
    // A refused login arrives as a response whose `success` is false, not as an error.
    callback(response, error);
}

Routine VelmoApiManager::NotifyEnterRoomSucceeded(const NotifyEnterRoomSucceededRequest& request,
                                                  NoticeCallback callback)
{
    // Uses the reference only during this call: Notify gets its own strings and record.
    return Notify("入室成功通知API", request.Endpoint(), request.ToRecord(), std::move(callback));
}

Routine VelmoApiManager::NotifyEnterRoomFailed(const NotifyEnterRoomFailedRequest& request, NoticeCallback callback)
{
    return Notify("入室失敗通知API", request.Endpoint(), request.ToRecord(), std::move(callback));
}

Routine VelmoApiManager::NotifyLeaveRoom(const NotifyLeaveRoomRequest& request, NoticeCallback callback)
{
    return Notify("退室通知API", request.Endpoint(), request.ToRecord(), std::move(callback));
}

} // namespace velmo

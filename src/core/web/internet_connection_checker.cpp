/*
 * Fetches the test page and passes on whether that worked; the page's content is not looked at.
 */
#include "core/web/internet_connection_checker.h"

#include "platform/system/http.h"

namespace velmo {

Routine InternetConnectionChecker::CheckInternetConnection(Callback<bool> callback) const
{
    auto request = Http().Get(testUrl);
    const HttpResponse response = co_await request;
    if (response.Failed())
        log::Info("Error: {}", response.error);
    // Reached after a failure too, so a caller that waits for the answer is not left hanging.
    callback(!response.Failed());
}

void InternetConnectionChecker::InternetConnectionCheckTest()
{
    log::Info("インターネット接続チェックを実行");
    StartRoutine(
        CheckInternetConnection([](bool reachable) { log::Info("インターネット接続チェック結果 -> {0}", reachable); }));
}

} // namespace velmo

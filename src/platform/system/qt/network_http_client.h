#pragma once

#include "platform/system/http.h"

#include <chrono>

namespace velmo {

/// Whether requests may go to this address: https, or plain http to this very machine.
bool IsSafeWebAddress(const std::string& url);

/// HTTP over real sockets, with verified certificates. It needs Qt's event loop on the calling thread.
std::shared_ptr<HttpClient> MakeNetworkHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(30));

} // namespace velmo

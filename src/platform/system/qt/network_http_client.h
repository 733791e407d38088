#pragma once

#include "platform/system/http.h"

#include <chrono>

namespace velmo {

/// Whether requests may go to this address: https, or plain http to this very machine.
bool IsSafeWebAddress(const std::string& url);
/// Whether the address names this very machine: localhost, 127.0.0.0/8 or ::1.
bool IsLoopbackWebAddress(const std::string& url);

/// HTTP over real sockets, with verified certificates. It needs Qt's event loop on the calling thread.
std::shared_ptr<HttpClient> MakeNetworkHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(30));

} // namespace velmo

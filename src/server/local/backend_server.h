#pragma once

#include "server/local/backend.h"

#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace velmo {

/// Serves a back-end and the probe page over plain HTTP, on a free loopback port, for as long as it lives.
class BackendServer {
public:
    explicit BackendServer(const Backend& backend);
    ~BackendServer();

    /// Scheme, host and port.
    const std::string& Address() const { return address_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::mutex oneCallAtATime_;
    std::string address_;
    std::thread thread_;
};

} // namespace velmo

#pragma once

#include "memory_network/memory_network.h"
#include "platform/transport/server_access.h"

namespace velmo::server {
class Matchmaker;
class Relay;
} // namespace velmo::server

namespace velmo::test {

/// The real matchmaker and the real relay, running, each on an in-memory machine of its own.
class MemoryServers {
public:
    static constexpr const char* AccessKey = "the-access-key-of-the-tests";

    explicit MemoryServers(MemoryInternet& internet);
    ~MemoryServers();

    /// These stay right across restarts.
    transport::ServerAccess Matchmaker() const;
    transport::ServerAccess Relay() const;

    /// Starting one that runs restarts it.
    void StartMatchmaker();
    void StopMatchmaker();
    void StartRelay(const std::string& accessKey = AccessKey);
    void StopRelay();

    MemoryNetwork matchmakerMachine;
    MemoryNetwork relayMachine;

private:
    std::int64_t matchmakerRuns_ = 0;
    std::unique_ptr<server::Matchmaker> matchmaker_;
    std::unique_ptr<server::Relay> relay_;
};

} // namespace velmo::test

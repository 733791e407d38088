#pragma once

#include "platform/transport/security/identity.h"
#include "platform/transport/server_access.h"
#include "programs/program.h"

namespace velmo::test {

/// A running `velmo-server matchmaker` or `velmo-server relay` on a free loopback port.
class ServerProcess {
public:
    static constexpr const char* AccessKey = "the-access-key-of-the-tests";

    /// Waits until it listens. When it ends instead, throws `std::runtime_error` with what it has printed.
    ServerProcess(std::string command, std::vector<std::string> options = {},
                  const transport::Identity& identity = transport::Identity::Make(),
                  const std::string& accessKey = AccessKey, Program::Session session = Program::Session::Parents);

    const transport::ServerAccess& Access() const { return access_; }

    /// Gives the exit status, as `Program` does.
    int Stop(int signal = SIGTERM) { return program_->Stop(signal); }
    /// Starts it again after `Stop`, on the same port.
    void Start();

    double CpuSeconds() const;
    double PeakMegabytes() const;

private:
    TemporaryFolder folder_;
    std::string command_;
    std::vector<std::string> options_;
    Program::Session session_;
    transport::ServerAccess access_;
    std::optional<Program> program_;
};

} // namespace velmo::test

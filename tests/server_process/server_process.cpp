/*
 * Runs a server program on files in a temporary folder and learns its port from what it prints.
 * The constructor writes the certificate and keys once and then calls `Start`, which reads the
 * same files at a restart, so access data handed out earlier stays valid. Usage is read from the
 * system by process id, so it concerns the process started last.
 */
#include "server_process/server_process.h"

#include "platform/base/format.h"
#include "programs/usage.h"

namespace velmo::test {

// Port 0 lets the system pick a free port. `Start` then stores the real one, which a later start
// asks for again.
ServerProcess::ServerProcess(std::string command, std::vector<std::string> options, const transport::Identity& identity,
                             const std::string& accessKey, Program::Session session)
    : command_(std::move(command))
    , options_(std::move(options))
    , session_(session)
    , access_{{"127.0.0.1", 0}, identity.Fingerprint(), accessKey}
{
    WriteFileAtomically(folder_ / "certificate.pem", AsBytes(identity.certificate));
    WriteFileAtomically(folder_ / "key.pem", AsBytes(identity.privateKey));
    WriteFileAtomically(folder_ / "access-key", AsBytes(accessKey + "\n"));
    Start();
}

void ServerProcess::Start()
{
    std::vector<std::string> arguments{command_,
                                       "--address=" + access_.address.host,
                                       Format("--port={}", access_.address.port),
                                       "--certificate=" + (folder_ / "certificate.pem").string(),
                                       "--private-key=" + (folder_ / "key.pem").string(),
                                       "--access-key-file=" + (folder_ / "access-key").string()};
    arguments.insert(arguments.end(), options_.begin(), options_.end());
    // Replaces the `Program` of the run before, so its output is gone and the port below is read
    // from the new run.
    program_.emplace("velmo-server", std::move(arguments), std::vector<std::string>{}, session_);
    if (!program_->WaitForOutput("ready"))
        throw std::runtime_error("the server does not start: " + program_->Errors());
    constexpr std::string_view Announcement = "listening on port ";
    const std::string output = program_->Output();
    // `stoi` stops at the first character that is no digit, so the output may go on after the
    // number.
    access_.address.port = std::stoi(output.substr(output.find(Announcement) + Announcement.size()));
}

// The clock counts the time of all threads of the process. Throws when the clock cannot be read,
// for instance because the process is gone.
double ServerProcess::CpuSeconds() const
{
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(program_->Id(), &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("the server's CPU time cannot be read");
    return used.tv_sec + used.tv_nsec / 1e9;
}

double ServerProcess::PeakMegabytes() const
{
    return UsageOf(program_->Id()).peakMegabytes;
}

} // namespace velmo::test

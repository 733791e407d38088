#pragma once

#include "platform/system/process/child_processes.h"

#include <vector>

namespace velmo::test {

/// Stands for every process that the application starts. Asked for a camera's modes it prints `listing` and ends;
/// otherwise it runs until it is stopped or told to end. Frames are the test's to send.
class FakeTracker : public ChildProcesses {
public:
    std::string listing = "    0: Resolution: 640x480 FPS: 30.000-30.000 Format: MJPG\n";
    /// The arguments of every start so far.
    std::vector<std::vector<std::string>> starts;

    /// What the last start gave for that option; empty when it gave none.
    std::string Option(std::string_view name) const;
    bool IsRunning() const;

    /// Both act on the process that was started last.
    void Print(const std::string& lines);
    void Exit(int code);

    std::unique_ptr<ChildProcess> Start(const Path& program, const std::string& commandLine, Output output) override;
    std::string Run(const Path& program, const std::string& commandLine, std::chrono::milliseconds limit) override;

private:
    struct State {
        std::string lines;
        std::optional<int> exitCode;
    };
    class Process;

    std::shared_ptr<State> last_ = std::make_shared<State>(State{.exitCode = 0});
};

} // namespace velmo::test

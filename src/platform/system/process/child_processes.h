#pragma once

#include "platform/system/files.h"

#include <chrono>
#include <memory>
#include <optional>

namespace velmo {

class ProcessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A program that this one has started. Destroying it asks the program to end, and ends it if it does not.
class ChildProcess {
public:
    virtual ~ChildProcess() = default;

    /// None while it runs; -1 after a crash.
    virtual std::optional<int> ExitCode() = 0;

    /// The whole lines that it has written to its standard output and error since the last call, each ending in
    /// "\n". Never waits.
    virtual std::string TakeLines() = 0;
};

/// Starts programs without a window or a shell; see `SplitCommandLine`. Main thread only.
class ChildProcesses {
public:
    enum class Output { Capture, Discard };

    virtual ~ChildProcesses() = default;

    /// Throws `ProcessError` when the program cannot be started.
    virtual std::unique_ptr<ChildProcess> Start(const Path& program, const std::string& commandLine, Output output) = 0;

    /// Waits for the program's end and gives its standard output. Throws `ProcessError`, also when it runs too long.
    virtual std::string Run(const Path& program, const std::string& commandLine, std::chrono::milliseconds limit) = 0;
};

std::shared_ptr<ChildProcesses> MakeSystemChildProcesses();

} // namespace velmo

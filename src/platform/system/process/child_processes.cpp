/*
 * Runs other programs through `QProcess` and turns its state into polling calls that need no event
 * loop. The constructor starts the program or throws, and the destructor ends it, so a program
 * does not outlive its object. The calls that ask for an exit code or for lines first go through
 * `AwaitEnd`, which also fetches output from the pipes.
 */
#include "platform/system/process/child_processes.h"

#include "platform/base/format.h"
#include "platform/system/process/command_line.h"

#include <QProcess>

#ifdef __linux__
#include <unistd.h>
#endif

namespace velmo {
namespace {

constexpr int GraceMilliseconds = 300;

/// A child that inherited the application's sockets would keep their ports and connections open.
void InheritOnlyStandardStreams([[maybe_unused]] QProcess& process)
{
#ifdef __linux__
    // This runs in the child just before the program is loaded. Descriptors from 3 up are marked
    // to close at that moment and not closed at once, because `QProcess` still uses one of them to
    // report a failed start.
    process.setChildProcessModifier([] { close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC); });
#endif
}

class SystemChildProcess final : public ChildProcess {
public:
    SystemChildProcess(const Path& program, const std::string& commandLine, ChildProcesses::Output output)
    {
        QStringList arguments;
        for (const std::string& argument : SplitCommandLine(commandLine))
            arguments << QString::fromStdString(argument);

        process_.setStandardInputFile(QProcess::nullDevice());
        if (output == ChildProcesses::Output::Discard) {
            process_.setStandardOutputFile(QProcess::nullDevice());
            process_.setStandardErrorFile(QProcess::nullDevice());
        }
        InheritOnlyStandardStreams(process_);
        // A bare file name would be looked up in the search path.
        process_.start(QString::fromStdString(absolute(program).string()), arguments);
        if (!process_.waitForStarted())
            throw ProcessError(Format("{}: {}", program.string(), process_.errorString().toStdString()));
    }

    ~SystemChildProcess() override
    {
        // The polite request gets 300 ms. The kill after it cannot be ignored, and the wait lets
        // the system clear the process away.
        process_.terminate();
        if (!AwaitEnd(GraceMilliseconds)) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    std::optional<int> ExitCode() override
    {
        if (!AwaitEnd(0))
            return std::nullopt;
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    std::string TakeLines() override
    {
        // The end is checked before the reading, because only a program that has ended can leave a
        // last line without a line break.
        const bool ended = AwaitEnd(0);
        const std::string output = TakeLines(QProcess::StandardOutput, ended);
        return output + TakeLines(QProcess::StandardError, ended);
    }

    std::string TakeLines(QProcess::ProcessChannel channel, bool ended)
    {
        process_.setReadChannel(channel);
        std::string lines;
        // From "ab\ncd" a running program yields only "ab\n", and "cd" stays buffered until its
        // line is whole. After the end "cd" is taken too and gets its line break below.
        while (process_.canReadLine() || (ended && process_.bytesAvailable() > 0))
            lines += process_.readLine().toStdString();
        if (!lines.empty() && lines.back() != '\n')
            lines += '\n';
        return lines;
    }

    /// Also moves the output out of the pipes, so no event loop is needed.
    bool AwaitEnd(int milliseconds)
    {
        // The state comes first, because `waitForFinished` gives false for a process that has
        // already ended.
        return process_.state() == QProcess::NotRunning || process_.waitForFinished(milliseconds);
    }

private:
    QProcess process_;
};

class SystemChildProcesses final : public ChildProcesses {
public:
    std::unique_ptr<ChildProcess> Start(const Path& program, const std::string& commandLine, Output output) override
    {
        return std::make_unique<SystemChildProcess>(program, commandLine, output);
    }

    std::string Run(const Path& program, const std::string& commandLine, std::chrono::milliseconds limit) override
    {
        SystemChildProcess process(program, commandLine, Output::Capture);
        // The exception destroys `process`, which ends the program that ran too long.
        if (!process.AwaitEnd(static_cast<int>(limit.count())))
            throw ProcessError(Format("{}: did not end within {} ms", program.string(), limit.count()));
        return process.TakeLines(QProcess::StandardOutput, true);
    }
};

} // namespace

std::shared_ptr<ChildProcesses> MakeSystemChildProcesses()
{
    return std::make_shared<SystemChildProcesses>();
}

} // namespace velmo

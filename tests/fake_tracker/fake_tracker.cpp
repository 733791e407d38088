/*
 * Plays the application's child processes in memory. Each start makes a `State` that is shared by
 * the returned process and the fake: the test writes lines and an exit code into it, and the
 * application reads them through the process. From the next start on, `Print` and `Exit` act on
 * the new state.
 */
#include "fake_tracker/fake_tracker.h"

#include "platform/system/process/command_line.h"

#include <algorithm>
#include <utility>

namespace velmo::test {

class FakeTracker::Process : public ChildProcess {
public:
    const std::shared_ptr<State> state = std::make_shared<State>();

    // Dropping a running process counts as stopping it, with -1; a code that is already set stays.
    // The state outlives the process, so the test can still ask.
    ~Process() override { state->exitCode = state->exitCode.value_or(-1); }
    std::optional<int> ExitCode() override { return state->exitCode; }
    std::string TakeLines() override { return std::exchange(state->lines, {}); }
};

std::string FakeTracker::Option(std::string_view name) const
{
    if (starts.empty())
        return {};
    const std::vector<std::string>& arguments = starts.back();
    // Bounded by the end, so an option that is absent and one that comes last without a value both
    // give an empty text.
    const auto value = std::ranges::next(std::ranges::find(arguments, name), 1, arguments.end());
    return value != arguments.end() ? *value : "";
}

bool FakeTracker::IsRunning() const
{
    return !last_->exitCode;
}

void FakeTracker::Print(const std::string& lines)
{
    last_->lines += lines;
}

void FakeTracker::Exit(int code)
{
    last_->exitCode = code;
}

std::unique_ptr<ChildProcess> FakeTracker::Start(const Path&, const std::string& commandLine, Output)
{
    // `Option` reads the last entry, and `Print` and `Exit` use `last_`, so both are set before
    // the question below.
    starts.push_back(SplitCommandLine(commandLine));
    auto process = std::make_unique<Process>();
    last_ = process->state;
    if (!Option("-a").empty()) {
        Print(listing);
        Exit(0);
    }
    return process;
}

std::string FakeTracker::Run(const Path& program, const std::string& commandLine, std::chrono::milliseconds)
{
    return Start(program, commandLine, Output::Capture)->TakeLines();
}

} // namespace velmo::test

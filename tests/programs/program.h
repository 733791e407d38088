#pragma once

#include "support/temporary_folder.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmo::test {

/// Long enough for a loaded machine and the sanitizers; a passing test never waits this long.
inline constexpr std::chrono::seconds Patience(90);

/// Polls, and tells whether the condition came to hold in time.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds patience = Patience);

/// A child process. It is killed when this object, or the test's process, ends.
class Program {
public:
    /// A process in a session of its own is scheduled apart from its parent, as a service or another machine would
    /// be: where the system shares the processor out by session, neither can then take the other's share.
    enum class Session { Parents, Own };

    /// `name` is one of our own programs, or else looked up in PATH. `environment` holds NAME=VALUE additions.
    Program(const std::string& name, std::vector<std::string> arguments, std::vector<std::string> environment = {},
            Session session = Session::Parents);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    int Id() const { return id_; }
    /// All that it has written so far.
    std::string Output() const;
    std::string Errors() const;

    /// False when it ends, or the patience does, without having printed the text.
    [[nodiscard]] bool WaitForOutput(std::string_view text);
    bool HasEnded();
    /// The exit status; 128 + N after signal N; -1 when it does not end.
    int Wait(std::chrono::seconds patience = Patience);
    /// Sends the signal and waits.
    int Stop(int signal = SIGTERM);

private:
    TemporaryFolder folder_;
    int id_ = 0;
    std::optional<int> status_;
};

} // namespace velmo::test

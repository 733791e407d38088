/*
 * Runs a program as a child and watches it by polling. The child writes into two files in the
 * object's own folder, which Output and Errors read afresh at each call, so there is no pipe to
 * fill up and block it. HasEnded is the one place that collects the exit status; waiting and
 * stopping go through it.
 */
#include "programs/program.h"

#include "platform/system/files.h"

#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmo::test {

namespace {

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

int CreateOutput(const Path& path)
{
    return open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

} // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Program::Program(const std::string& name, std::vector<std::string> arguments, std::vector<std::string> environment,
                 Session session)
{
    const Path ours = ProgramFolder() / name;
    arguments.insert(arguments.begin(), std::filesystem::exists(ours) ? ours.string() : name);
    // Inherited values come last, so that a lookup that takes the first match finds the caller's
    // additions.
    for (char** inherited = environ; *inherited; ++inherited)
        environment.emplace_back(*inherited);
    // Made before the fork, since the child of a process with several threads must not allocate
    // memory before exec.
    const std::vector<char*> argv = Pointers(arguments);
    const std::vector<char*> envp = Pointers(environment);
    const int output = CreateOutput(folder_ / "output");
    const int errors = CreateOutput(folder_ / "errors");

    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (session == Session::Own)
            setsid();
        dup2(output, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(output);
    close(errors);
    if (id_ < 0)
        throw std::runtime_error("cannot start " + name);
}

Program::~Program()
{
    Stop(SIGKILL);
}

std::string Program::Output() const
{
    return std::string(AsText(ReadFile(folder_ / "output")));
}

std::string Program::Errors() const
{
    return std::string(AsText(ReadFile(folder_ / "errors")));
}

bool Program::WaitForOutput(std::string_view text)
{
    const auto printed = [&] { return Output().find(text) != std::string::npos; };
    // Looks once more after the wait, as the program may have printed the text and ended between
    // two polls.
    return WaitUntil([&] { return HasEnded() || printed(); }) && printed();
}

int Program::Wait(std::chrono::seconds patience)
{
    return WaitUntil([this] { return HasEnded(); }, patience) ? *status_ : -1;
}

int Program::Stop(int signal)
{
    if (!HasEnded())
        kill(id_, signal);
    return Wait();
}

bool Program::HasEnded()
{
    // waitpid yields the status a single time, so it is kept; afterwards Stop sends no signal to a
    // number that may belong to another process. Death by SIGKILL gives 128 + 9 = 137.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_.has_value();
}

} // namespace velmo::test

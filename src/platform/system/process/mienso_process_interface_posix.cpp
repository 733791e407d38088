/*
 * Starts a program with `posix_spawn` and keeps its process id as the process handle and file
 * descriptors as the output handles. `Start` opens the files, then spawns with them as standard
 * streams; on failure it hands what it has to `Close`. The ended child stays unreaped until
 * `Close`, which `Alive` relies on.
 */
#ifndef _WIN32

#include "platform/system/process/mienso_process_interface.h"

#include "platform/system/process/command_line.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmo {
namespace {

using Handles = MiensoProcessInterface::Handles;
using Launch = MiensoProcessInterface::Launch;

int CreateOutputFile(const std::filesystem::path& path)
{
    if (path.empty())
        return 0;
    // The child does not inherit this descriptor itself. The copy that `adddup2` makes on a
    // standard stream lacks the close-on-exec flag and so survives.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        throw std::system_error(errno, std::generic_category(), path.string());
    return file;
}

void Redirect(posix_spawn_file_actions_t& actions, int stream, MiensoProcessInterface::NativeHandle file)
{
    if (file != 0)
        posix_spawn_file_actions_adddup2(&actions, static_cast<int>(file), stream);
    else
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
}

pid_t Spawn(const Launch& launch, const Handles& handles)
{
    std::vector<std::string> arguments = SplitCommandLine(launch.commandLine);
    // These pointers lead into `arguments`, which must stay unchanged until the spawn is done.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The child changes its folder before the program is loaded, so a relative path would then
    // name another file.
    const std::filesystem::path program = absolute(launch.exePath);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    Redirect(actions, STDIN_FILENO, 0);
    Redirect(actions, STDOUT_FILENO, handles.processStdOut);
    Redirect(actions, STDERR_FILENO, handles.processStdErr);
#ifdef __GLIBC__
    // The actions run in the order in which they were added, so the files are copied to the
    // standard streams before their originals are closed.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    if (!launch.folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());

    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // `posix_spawn` returns its error and does not report it through `errno`.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), program.string());
    return pid;
}

} // namespace

int MiensoProcessInterface::Start(const Launch& launch, Handles& handles)
{
    // Zeroed first, so that `Close` in the handler touches only what this call has opened.
    handles = {};
    try {
        handles.processStdOut = CreateOutputFile(launch.outputFile);
        handles.processStdErr = CreateOutputFile(launch.errorFile);
        handles.processHandle = Spawn(launch, handles);
    } catch (...) {
        Close(handles);
        throw;
    }
    return static_cast<int>(handles.processHandle);
}

bool MiensoProcessInterface::Alive(NativeHandle processHandle)
{
    // The child is reaped only in Close. Until then its id cannot pass to another process, as with a handle.
    siginfo_t ended{};
    // `WNOWAIT` leaves the child to be reaped later. While it runs, the call succeeds and `si_pid`
    // stays zero.
    return waitid(P_PID, static_cast<id_t>(processHandle), &ended, WEXITED | WNOHANG | WNOWAIT) == 0
        && ended.si_pid == 0;
}

void MiensoProcessInterface::Close(Handles& handles)
{
    if (const auto pid = static_cast<pid_t>(handles.processHandle); pid != 0) {
        if (Alive(pid))
            kill(pid, SIGKILL);
        // This reaps the child whether it was killed or ended alone; a signal that interrupts the
        // wait only repeats it.
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
    }
    for (const NativeHandle file : {handles.processStdOut, handles.processStdErr}) {
        if (file != 0)
            close(static_cast<int>(file));
    }
    handles = {};
}

} // namespace velmo

#endif

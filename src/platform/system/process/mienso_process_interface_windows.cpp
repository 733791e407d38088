/*
 * Starts a program with `CreateProcessW` and keeps the real Windows handles as integers. `Start`
 * creates the output files as inheritable handles, passes them on as standard streams, and on
 * failure gives everything back through `Close`. The process handle stays open until `Close`, so
 * `Alive` can ask it at any time before that.
 */
#ifdef _WIN32

#include "platform/system/process/mienso_process_interface.h"

#include <system_error>

#include <windows.h>

namespace velmo {
namespace {

using Handles = MiensoProcessInterface::Handles;
using Launch = MiensoProcessInterface::Launch;
using NativeHandle = MiensoProcessInterface::NativeHandle;

HANDLE ToWindows(NativeHandle handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

std::system_error LastError(const char* function)
{
    // The error code belongs to the last failed call, so this has to come before any other system
    // call.
    return {static_cast<int>(GetLastError()), std::system_category(), function};
}

std::wstring Widen(const std::string& utf8)
{
    const int length = static_cast<int>(utf8.size());
    // UTF-16 never needs more units than UTF-8 has bytes, so this is room enough: "é" has two
    // bytes and becomes one unit. The result is then cut to the real length.
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), length));
    return wide;
}

NativeHandle CreateOutputFile(const std::filesystem::path& path)
{
    if (path.empty())
        return 0;
    // Without the inheritable flag here and the `TRUE` in `CreateProcessW`, the child could not
    // use the file as its stream.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // `CreateFileW` signals failure with this value and not with null, so zero stays free to mean
    // none.
    if (file == INVALID_HANDLE_VALUE)
        throw LastError("CreateFile");
    return reinterpret_cast<NativeHandle>(file);
}

PROCESS_INFORMATION Spawn(const Launch& launch, const Handles& handles)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = ToWindows(handles.processStdOut);
    startup.hStdError = ToWindows(handles.processStdErr);

    // `CreateProcessW` may write into the command line, so it gets a buffer of its own.
    std::wstring commandLine = Widen(launch.commandLine);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(launch.exePath.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                        launch.hidden ? CREATE_NO_WINDOW : 0, nullptr,
                        launch.folder.empty() ? nullptr : launch.folder.c_str(), &startup, &process))
        throw LastError("CreateProcessW");
    return process;
}

} // namespace

int MiensoProcessInterface::Start(const Launch& launch, Handles& handles)
{
    handles = {};
    try {
        handles.processStdOut = CreateOutputFile(launch.outputFile);
        handles.processStdErr = CreateOutputFile(launch.errorFile);
        const PROCESS_INFORMATION process = Spawn(launch, handles);
        // The process runs on without this handle, which would otherwise stay open.
        CloseHandle(process.hThread);
        // The handle that comes with the process has all rights, so it need not be opened again.
        handles.processHandle = reinterpret_cast<NativeHandle>(process.hProcess);
        return static_cast<int>(process.dwProcessId);
    } catch (...) {
        Close(handles);
        throw;
    }
}

bool MiensoProcessInterface::Alive(NativeHandle processHandle)
{
    // A process handle becomes signalled when the process ends, so a wait of zero that times out
    // means that it still runs.
    return WaitForSingleObject(ToWindows(processHandle), 0) == WAIT_TIMEOUT;
}

void MiensoProcessInterface::Close(Handles& handles)
{
    if (handles.processHandle != 0 && Alive(handles.processHandle))
        TerminateProcess(ToWindows(handles.processHandle), 0);
    // Closing a process handle does not end the process, which is why it is terminated first.
    for (const NativeHandle handle : {handles.processHandle, handles.processStdOut, handles.processStdErr}) {
        if (handle != 0)
            CloseHandle(ToWindows(handle));
    }
    handles = {};
}

} // namespace velmo

#endif

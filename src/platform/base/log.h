#pragma once

#include "platform/base/format.h"

#include <atomic>
#include <functional>
#include <string_view>

namespace velmo::log {

enum class Level { Info, Warning, Error };

void WriteToStandardError(Level level, std::string_view line);

/// Where lines go. Each `World` has its own; other threads, and programs without a world, use `ProcessLog()`.
struct Log {
    /// Ordinary lines may quote what people said, so they are dropped unless this is set.
    std::atomic<bool> verbose = false;
    std::function<void(Level, std::string_view)> write = WriteToStandardError;
};

Log& ProcessLog();

/// The log of the calling thread.
Log& Current();

/// Sends this thread's lines to `log`, or to the process's log again when it is null.
void Redirect(Log* log);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args)
{
    if (Log& log = Current(); log.verbose)
        log.write(Level::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

/// Always written: never put a chat line, a comment or a secret into a warning or an error.
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args)
{
    Current().write(Level::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args)
{
    Current().write(Level::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

} // namespace velmo::log

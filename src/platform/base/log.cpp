#include "platform/base/log.h"

#include <array>
#include <cstdio>

namespace velmo::log {

namespace {

thread_local Log* threadLog = nullptr;

} // namespace

void WriteToStandardError(Level level, std::string_view line)
{
    constexpr std::array prefixes{"", "warning: ", "error: "};
    // One write per line keeps the lines of several threads apart.
    const std::string text = Format("{}{}\n", prefixes.at(static_cast<std::size_t>(level)), line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

Log& ProcessLog()
{
    static Log log;
    return log;
}

Log& Current()
{
    return threadLog ? *threadLog : ProcessLog();
}

void Redirect(Log* log)
{
    threadLog = log;
}

} // namespace velmo::log

#include "platform/system/system_clock.h"

#include <ctime>

#include <langinfo.h>

namespace velmo {

namespace {

/// The first of `candidates` that the locale's pattern uses, or else the very first.
char SeparatorIn(nl_item localePattern, std::string_view candidates)
{
    const std::string_view pattern = nl_langinfo(localePattern);
    const std::size_t place = pattern.find_first_of(candidates);
    return place == std::string_view::npos ? candidates.front() : pattern[place];
}

} // namespace

std::chrono::sys_seconds SystemClock::UtcNow() const
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

LocalTime SystemClock::ToLocal(std::chrono::sys_seconds time) const
{
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalTime(std::chrono::seconds(seconds + local.tm_gmtoff));
}

char SystemClock::DateSeparator() const
{
    return SeparatorIn(D_FMT, "/.-");
}

char SystemClock::TimeSeparator() const
{
    return SeparatorIn(T_FMT, ":.");
}

} // namespace velmo

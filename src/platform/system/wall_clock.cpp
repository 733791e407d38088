#include "platform/system/wall_clock.h"

#include "platform/base/services.h"

#include <algorithm>

namespace velmo {

std::optional<LocalTime> WallClock::Parse(std::string_view text) const
{
    const std::optional<WrittenTime> written = ParseWrittenTime(text);
    if (!written)
        return std::nullopt;
    if (!written->utcOffset)
        return written->time;
    return ToLocal(std::chrono::sys_seconds(written->time.time_since_epoch() - *written->utcOffset));
}

std::string WallClock::FormatInLocale(LocalTime time, std::string pattern) const
{
    std::ranges::replace(pattern, '/', DateSeparator());
    std::ranges::replace(pattern, ':', TimeSeparator());
    return FormatTime(time, pattern);
}

const WallClock& Clock()
{
    return Services::Current().Get<WallClock>();
}

} // namespace velmo

#pragma once

#include "platform/system/local_time.h"

namespace velmo {

/// The device's date and time, its time zone and its way of writing them.
class WallClock {
public:
    virtual ~WallClock() = default;

    LocalTime Now() const { return ToLocal(UtcNow()); }

    /// Reads a date and time in any usual form. One without a UTC offset is taken as local.
    std::optional<LocalTime> Parse(std::string_view text) const;

    /// As `FormatTime`, but "/" and ":" stand for the locale's date and time separators.
    std::string FormatInLocale(LocalTime time, std::string pattern = "yyyy/MM/dd HH:mm:ss") const;

protected:
    virtual std::chrono::sys_seconds UtcNow() const = 0;
    virtual LocalTime ToLocal(std::chrono::sys_seconds time) const = 0;
    virtual char DateSeparator() const { return '/'; }
    virtual char TimeSeparator() const { return ':'; }
};

/// The current world's.
const WallClock& Clock();

} // namespace velmo

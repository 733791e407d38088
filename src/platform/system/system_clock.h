#pragma once

#include "platform/system/wall_clock.h"

namespace velmo {

/// The operating system's clock, time zone and locale.
class SystemClock final : public WallClock {
private:
    std::chrono::sys_seconds UtcNow() const override;
    LocalTime ToLocal(std::chrono::sys_seconds time) const override;
    char DateSeparator() const override;
    char TimeSeparator() const override;
};

} // namespace velmo

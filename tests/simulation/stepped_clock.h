#pragma once

#include "platform/system/wall_clock.h"

namespace velmo::test {

/// A clock in Japan that starts at 2026-12-26 14:00:00 and moves only when told to.
class SteppedClock final : public WallClock {
public:
    void Advance(double seconds) { elapsed_ += seconds; }
    double Elapsed() const { return elapsed_; }

private:
    std::chrono::sys_seconds UtcNow() const override
    {
        using namespace std::chrono;
        return sys_days(2026y / 12 / 26) + 5h + seconds(static_cast<std::int64_t>(elapsed_));
    }

    LocalTime ToLocal(std::chrono::sys_seconds time) const override
    {
        return LocalTime(time.time_since_epoch() + std::chrono::hours(9));
    }

    double elapsed_ = 0;
};

} // namespace velmo::test

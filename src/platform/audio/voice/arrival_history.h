#pragma once

#include <cstdint>
#include <deque>

namespace velmo::audio {

/// Learns from the recent packets of one speaker how long to wait for the next. Times are in samples. A packet's
/// transit is its arrival on our clock less its place on the sender's, so only differences of transits mean anything.
class ArrivalHistory {
public:
    void Add(std::int64_t now, std::int64_t transit);

    /// The transit that nearly all packets beat.
    std::int64_t SafeTransit() const { return safeTransit_; }

private:
    struct Arrival {
        std::int64_t time;
        std::int64_t transit;
        /// How much longer it took than the quickest packet of its time.
        std::int64_t lateness;
    };

    std::deque<Arrival> arrivals_;
    std::int64_t safeTransit_ = 0;
};

} // namespace velmo::audio

#pragma once

#include <cstdint>
#include <deque>

namespace velmo::audio {

/// Learns from the recent packets of one speaker how long to wait for the next. Times are in samples. A packet's
/// transit is its arrival on our clock less its place on the sender's, so only differences of transits mean anything.
class ArrivalHistory {
public:
    void Add(std::int64_t now, std::int64_t transit);

    /// The transit that all but about one packet in two hundred beat.
    std::int64_t SafeTransit() const { return safeTransit_; }

    /// The quickest recent transit. It moves only as the two sound cards' clocks drift apart or the route changes,
    /// not with the jitter.
    std::int64_t QuickestTransit() const { return quickest_; }

    /// Whether it has heard enough packets to know the network; until then the quickest transit is still falling.
    bool Knows() const;

private:
    struct Arrival {
        std::int64_t time;
        std::int64_t transit;
        /// How much longer it took than the quickest packet of its time.
        std::int64_t lateness;
        /// Whether waiting longer would have helped it, which it would not for packets let go together after a stall.
        bool counts;
    };

    std::deque<Arrival> arrivals_;
    std::int64_t safeTransit_ = 0;
    std::int64_t quickest_ = 0;
    bool releasing_ = false;
};

} // namespace velmo::audio

#include "platform/audio/voice/arrival_history.h"

#include "platform/audio/samples.h"

namespace velmo::audio {
namespace {

constexpr int Memory = SamplesIn(2000);
/// So many arrivals outlive a long silence: the network is likely to be as it was, and the next phrase's wait is
/// chosen from them.
constexpr std::size_t FewestArrivals = 200;
constexpr std::size_t MostArrivals = 400;
/// A packet later than this was held up by a stall, and waiting that long for every packet would not help.
constexpr int LongestJitter = SamplesIn(200);
/// Packets that arrive this close together after a stall were let go at once, and are part of it.
constexpr int Burst = SamplesIn(1);
/// A packet that misses its time is concealed and dropped, so this share must stay small.
constexpr std::size_t PerMilleInTime = 995;
/// Until the history has this many arrivals, at least `UnknownJitter` is allowed for: a busy sound server's callbacks
/// alone come that unevenly.
constexpr std::size_t ArrivalsToTrust = 100;
constexpr int UnknownJitter = SamplesIn(5);
/// One callback period of a loaded sound server.
constexpr int Margin = SamplesIn(2) + SamplesIn(1) / 2;

} // namespace

bool ArrivalHistory::Knows() const
{
    return arrivals_.size() >= ArrivalsToTrust;
}

void ArrivalHistory::Add(std::int64_t now, std::int64_t transit)
{
    while (arrivals_.size() >= MostArrivals
           || (arrivals_.size() > FewestArrivals && now - arrivals_.front().time > Memory))
        arrivals_.pop_front();

    // Only recent transits count towards the quickest, as the two clocks drift apart.
    std::int64_t quickest = transit;
    for (const Arrival& arrival : arrivals_) {
        if (now - arrival.time <= Memory)
            quickest = std::min(quickest, arrival.transit);
    }
    const std::int64_t lateness = transit - quickest;
    const bool sameBurst = !arrivals_.empty() && now - arrivals_.back().time <= Burst;
    releasing_ = lateness > LongestJitter || (releasing_ && sameBurst);
    arrivals_.push_back({now, transit, lateness, !releasing_});

    std::vector<std::int64_t> jitter{0};
    for (const Arrival& arrival : arrivals_) {
        if (arrival.counts)
            jitter.push_back(arrival.lateness);
    }
    const auto typical = jitter.begin() + static_cast<std::ptrdiff_t>(jitter.size() * PerMilleInTime / 1000);
    std::ranges::nth_element(jitter, typical);
    const std::int64_t allowance = Knows() ? *typical : std::max<std::int64_t>(*typical, UnknownJitter);
    quickest_ = quickest;
    safeTransit_ = quickest + allowance + Margin;
}

} // namespace velmo::audio

#include "platform/audio/voice/arrival_history.h"

#include "platform/audio/samples.h"

namespace velmo::audio {
namespace {

constexpr int Memory = SamplesIn(2000);
/// So many arrivals outlive a long silence: the network is likely to be as it was.
constexpr std::size_t FewestArrivals = 50;
constexpr std::size_t MostArrivals = 400;
/// A packet later than this was held up by a stall, and waiting that long for every packet would not help.
constexpr int LongestJitter = SamplesIn(200);
constexpr std::size_t PercentInTime = 96;
constexpr int Margin = SamplesIn(2);

} // namespace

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
    arrivals_.push_back({now, transit, transit - quickest});

    std::vector<std::int64_t> jitter{0};
    for (const Arrival& arrival : arrivals_) {
        if (arrival.lateness <= LongestJitter)
            jitter.push_back(arrival.lateness);
    }
    const auto typical = jitter.begin() + static_cast<std::ptrdiff_t>(jitter.size() * PercentInTime / 100);
    std::ranges::nth_element(jitter, typical);
    safeTransit_ = quickest + *typical + Margin;
}

} // namespace velmo::audio

/*
 * Keeps the latest accepted samples in order of arrival and takes their quantile, held between two
 * bounds, as the level.
 */
#include "platform/vision/rest_level.h"

#include <algorithm>
#include <vector>

namespace velmo::vision {

namespace {

constexpr std::size_t MaxSamples = 1800;

} // namespace

RestLevel::RestLevel(float lowest, float highest, float quantile)
    : lowest_(lowest)
    , highest_(highest)
    , quantile_(quantile)
{
}

float RestLevel::Next(float sample, bool typical)
{
    if (!typical && !samples_.empty())
        return level_;
    samples_.push_back(sample);
    if (samples_.size() > MaxSamples)
        samples_.pop_front();

    // Ranking works on a copy, as `pop_front` needs the order of arrival.
    std::vector<float> ranked(samples_.begin(), samples_.end());
    // Five samples at 0.5 give place 2, the median. `quantile_` must be below 1, or the place
    // would be the end.
    const auto place = ranked.begin() + static_cast<std::ptrdiff_t>(quantile_ * ranked.size());
    std::ranges::nth_element(ranked, place);
    level_ = std::clamp(*place, lowest_, highest_);
    return level_;
}

} // namespace velmo::vision

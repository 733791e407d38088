/*
 * Measures the mean and population deviation of each column in a table stored row by row, then
 * uses them to turn a row into a scaled `SvmRow`.
 */
#include "platform/classifier/feature_scales.h"

#include <algorithm>
#include <cmath>

namespace velmo {

FeatureScales FeatureScales::Measure(std::span<const float> features, std::size_t cols)
{
    const std::size_t rowCount = features.size() / cols;
    const auto rows = static_cast<double>(rowCount);
    FeatureScales scales{std::vector<double>(cols), std::vector<double>(cols)};
    for (std::size_t i = 0; i < features.size(); ++i)
        scales.means[i % cols] += features[i];
    for (double& mean : scales.means)
        mean /= rows;
    for (std::size_t i = 0; i < features.size(); ++i)
        scales.sdevs[i % cols] += std::pow(features[i] - scales.means[i % cols], 2);
    // Values 1 and 5 have mean 3 and squares summing to 8, so the deviation is sqrt(8 / 2) = 2. A
    // constant column would make `Apply` divide by 0, hence the 1.
    for (double& sdev : scales.sdevs)
        sdev = sdev == 0 ? 1 : std::sqrt(sdev / rows);
    return scales;
}

bool FeatureScales::AreValidFor(std::size_t cols) const
{
    return means.size() == cols && sdevs.size() == cols
        && std::ranges::all_of(means, [](double mean) { return std::isfinite(mean); })
        && std::ranges::all_of(sdevs, [](double sdev) { return std::isfinite(sdev) && sdev > 0; });
}

SvmRow FeatureScales::Apply(std::span<const float> features, std::size_t row) const
{
    const std::size_t cols = means.size();
    // The spare last slot stays `EndOfRow`; column indices count from 1.
    SvmRow scaled(cols + 1, EndOfRow);
    for (std::size_t c = 0; c < cols; ++c)
        scaled[c] = {static_cast<int>(c + 1), static_cast<float>((features[row * cols + c] - means[c]) / sdevs[c])};
    return scaled;
}

} // namespace velmo

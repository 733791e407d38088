#pragma once

#include "platform/classifier/svm_parameters.h"

#include <span>

namespace velmo {

/// Brings every column to mean 0 and deviation 1, so that angles in degrees do not drown small landmark offsets.
struct FeatureScales {
    std::vector<double> means;
    std::vector<double> sdevs;

    /// `features` holds one or more whole rows. A column that never changes gets a deviation of 1.
    static FeatureScales Measure(std::span<const float> features, std::size_t cols);

    /// One finite mean and one positive, finite deviation for each column.
    bool AreValidFor(std::size_t cols) const;

    /// The scaled values of row number `row`, rounded to single precision.
    SvmRow Apply(std::span<const float> features, std::size_t row) const;
};

} // namespace velmo

#pragma once

#include "platform/base/random.h"
#include "tracking/desktop/expression/expression_samples.h"

namespace velmo {

/// Samples kept for one label.
inline constexpr int maxSamples = 1666;

struct LabelledRows {
    std::vector<float> features;
    std::vector<float> labels;

    int Count() const { return static_cast<int>(labels.size()); }
};

/// Three quarters of each class to learn from, and the rest to test with.
struct TrainingSet {
    /// Every class gets this many training rows, by repetition if need be, so that none outweighs another.
    static constexpr int trainRows = 3 * maxSamples / 4;

    LabelledRows training;
    LabelledRows test;

    /// Takes the columns `indices` of at least two usable samples, split at random.
    void AddClass(int classNumber, std::span<const ExpressionSample> samples, std::span<const int> indices,
                  Random& random);
};

} // namespace velmo

/*
 * Shuffles one class's samples, then splits them so that no sample lands in both training and test
 * rows. Each call appends to both sets, so the classes can be added one after another.
 */
#include "tracking/desktop/expression/training_set.h"

#include <functional>

namespace velmo {

void TrainingSet::AddClass(int classNumber, std::span<const ExpressionSample> samples, std::span<const int> indices,
                           Random& random)
{
    std::vector<std::reference_wrapper<const ExpressionSample>> shuffled(samples.begin(), samples.end());
    for (auto left = static_cast<int>(shuffled.size()); left > 1; --left)
        std::swap(shuffled[left - 1], shuffled[random.Below(left)]);

    // Appends features and label together, which keeps the two vectors in step.
    const auto add = [&](LabelledRows& rows, std::size_t sample) {
        AppendColumns(shuffled[sample], indices, rows.features);
        rows.labels.push_back(static_cast<float>(classNumber));
    };
    // Rounds down: 10 samples give 7 to learn from and 3 to test with. Two give one each; fewer
    // would make this 0, and the modulo below needs a divisor.
    const std::size_t learnt = 3 * shuffled.size() / 4;
    for (int row = 0; row < trainRows; ++row)
        add(training, row % learnt);
    for (std::size_t sample = learnt; sample < shuffled.size(); ++sample)
        add(test, sample);
}

} // namespace velmo

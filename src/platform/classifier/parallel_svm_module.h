#pragma once

#include "platform/classifier/svm_module.h"

namespace velmo {

/// The "ThunderSVMWrapper" back-end. It too is LibSVM: it trains the pairs of classes on several cores and merges
/// them into one standard model, and it spreads the rows of a prediction over the cores.
class ParallelSvmModule : public SvmModule {
public:
    void predict(SvmHandle model, std::span<const float> features, std::span<float> predictions,
                 std::span<double> probabilities, int rows) const override;

private:
    SvmParameters Train(const SvmProblem& problem) const override;
};

} // namespace velmo

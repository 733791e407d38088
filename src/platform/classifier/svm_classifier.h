#pragma once

#include "platform/classifier/feature_scales.h"

namespace velmo {

/// A trained or loaded classifier with its scaling. It never changes, so any number of threads may use it.
class SvmClassifier {
public:
    SvmClassifier(SvmParameters parameters, FeatureScales scales);
    SvmClassifier(const SvmClassifier&) = delete;
    SvmClassifier& operator=(const SvmClassifier&) = delete;

    const SvmParameters& Parameters() const { return parameters_; }
    const FeatureScales& Scales() const { return scales_; }

    /// The class of row number `row`. A classifier with probability estimates also fills in that row of
    /// `probabilities`, by class number.
    int Predict(std::span<const float> features, std::size_t row, std::span<double> probabilities) const;

private:
    SvmParameters parameters_;
    FeatureScales scales_;

    // LibSVM's view of `parameters_`.
    std::vector<svm_node*> vectors_;
    std::vector<double*> coefficients_;
    svm_model model_;
};

} // namespace velmo

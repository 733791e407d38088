/*
 * Wraps trained parameters in the C structure that LibSVM expects, and predicts by scaling one row
 * and passing it to that structure. The structure copies nothing: its pointers lead into
 * `parameters_` and the two pointer tables. Those members must therefore be declared before
 * `model_`, and their vectors must not be resized once it is built.
 */
#include "platform/classifier/svm_classifier.h"

namespace velmo {

namespace {

template <class T>
std::vector<T*> RowPointers(std::vector<std::vector<T>>& rows)
{
    std::vector<T*> pointers;
    pointers.reserve(rows.size());
    for (std::vector<T>& row : rows)
        pointers.push_back(row.data());
    return pointers;
}

} // namespace

SvmClassifier::SvmClassifier(SvmParameters parameters, FeatureScales scales)
    : parameters_(std::move(parameters))
    , scales_(std::move(scales))
    , vectors_(RowPointers(parameters_.vectors))
    , coefficients_(RowPointers(parameters_.coefficients))
    , model_{
          .param = {.svm_type = C_SVC,
                    .kernel_type = parameters_.kernel,
                    .degree = parameters_.degree,
                    .gamma = parameters_.gamma,
                    .coef0 = parameters_.coef0},
          .nr_class = static_cast<int>(parameters_.labels.size()),
          .l = static_cast<int>(vectors_.size()),
          .SV = vectors_.data(),
          .sv_coef = coefficients_.data(),
          .rho = parameters_.rho.data(),
          .probA = parameters_.probA.data(),
          .probB = parameters_.probB.data(),
          .label = parameters_.labels.data(),
          .nSV = parameters_.vectorCounts.data(),
      }
{
}

int SvmClassifier::Predict(std::span<const float> features, std::size_t row, std::span<double> probabilities) const
{
    const SvmRow scaled = scales_.Apply(features, row);
    // Without estimates `probabilities` is not touched, so it may be empty.
    if (parameters_.probA.empty())
        return static_cast<int>(svm_predict(&model_, scaled.data()));

    const std::size_t classes = parameters_.labels.size();
    std::vector<double> estimates(classes);
    const double predicted = svm_predict_probability(&model_, scaled.data(), estimates.data());
    // LibSVM returns the estimates in the order of `labels`. With labels 2, 0, 1, the first
    // estimate of row 1 goes to cell 1 * 3 + 2 = 5.
    for (std::size_t i = 0; i < classes; ++i)
        probabilities[row * classes + parameters_.labels[i]] = estimates[i];
    return static_cast<int>(predicted);
}

} // namespace velmo

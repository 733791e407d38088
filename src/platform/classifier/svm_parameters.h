#pragma once

#include <vector>

#include <libsvm/svm.h>

namespace velmo {

/// A feature row as LibSVM takes it: columns counted from 1, in rising order, and then `EndOfRow`.
using SvmRow = std::vector<svm_node>;

inline constexpr svm_node EndOfRow{-1, 0};

/// What training yields: one decision function for each pair of classes, over shared support vectors.
/// It is LibSVM's own model, in memory that frees itself.
struct SvmParameters {
    int kernel = RBF;
    int degree = 0;
    double gamma = 0;
    double coef0 = 0;

    /// The class numbers, in the order that everything below follows.
    std::vector<int> labels;
    /// How many of the support vectors belong to each class.
    std::vector<int> vectorCounts;
    std::vector<SvmRow> vectors;
    /// One row for each class but one, one column for each support vector.
    std::vector<std::vector<double>> coefficients;

    /// One entry for each pair of classes. The last two are empty without probability estimates.
    std::vector<double> rho;
    std::vector<double> probA;
    std::vector<double> probB;
};

constexpr std::size_t PairCount(std::size_t classes)
{
    return classes * (classes - 1) / 2;
}

} // namespace velmo

#pragma once

#include "platform/classifier/svm_parameters.h"

namespace velmo {

struct SvmClassRows {
    /// At least one, already scaled.
    std::vector<SvmRow> rows;
    /// Multiplies the cost of getting a row of this class wrong.
    double weight = 1;
};

struct SvmProblem {
    /// At least two, by class number.
    std::vector<SvmClassRows> classes;
    double gamma = 0;
    double cost = 0;
    bool probability = false;
};

/// One run of LibSVM, which solves the pairs of classes one after another.
SvmParameters TrainAtOnce(const SvmProblem& problem);

/// One run of LibSVM for each pair of classes, spread over the cores. The result equals `TrainAtOnce`'s, except
/// in the probability estimates, for which LibSVM draws random folds.
SvmParameters TrainPairsInParallel(const SvmProblem& problem);

} // namespace velmo

/*
 * Hands the rows of a prediction to `ParallelFor`, whose threads share one unchanging model and
 * write only to their own row of the results, and leaves training to `TrainPairsInParallel`.
 */
#include "platform/classifier/parallel_svm_module.h"

#include "platform/classifier/parallel_for.h"
#include "platform/classifier/svm_classifier.h"
#include "platform/classifier/svm_training.h"

namespace velmo {

void ParallelSvmModule::predict(SvmHandle model, std::span<const float> features, std::span<float> predictions,
                                std::span<double> probabilities, int rows) const
{
    ParallelFor(rows, [&](std::size_t row) {
        predictions[row] = static_cast<float>(model->Predict(features, row, probabilities));
    });
}

SvmParameters ParallelSvmModule::Train(const SvmProblem& problem) const
{
    return TrainPairsInParallel(problem);
}

} // namespace velmo

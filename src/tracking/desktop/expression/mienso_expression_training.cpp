/*
 * Trains the classifier on the recorded samples and measures it on rows kept out of the training.
 * Recorded labels are first filtered down to those with enough usable samples, and the sorted rest
 * defines the class numbers. Weights, rows, matrix and warnings all follow that numbering, so the
 * labels must be settled before any of them is built. Problems are gathered in `warnings`, and
 * `modelReady` turns true only at the very end.
 */
#include "platform/base/log.h"
#include "tracking/desktop/expression/mienso_expression.h"
#include "tracking/desktop/expression/thunder_svm_model.h"

#include <algorithm>
#include <numeric>

namespace velmo {

namespace {

constexpr int MinLabels = 2;
constexpr std::size_t MinSamples = 21;
/// In percent of a label's test rows.
constexpr float warningThreshold = 5;

} // namespace

bool MiensoExpression::TrainModel()
{
    log::Info("---------------------");
    // Taken back before anything can return, so a failed training is not started again by the same
    // request.
    train = false;
    if (!RequireReceiver())
        return false;
    modelReady = false;
    warnings.clear();

    // Until the number of labels is accepted, the old model and its labels and columns stay as
    // they are, though `modelReady` is already false.
    const SamplesByLabel samples = TrainableSamples();
    if (samples.size() < MinLabels || samples.size() > MaxLabels) {
        return FailTraining(Format("The number of expressions that can be used for training is {}, which is either "
                                   "below {} or higher than {}.",
                                   samples.size(), MinLabels, MaxLabels));
    }

    model = useThunderSVM ? std::make_unique<ThunderSVMModel>() : std::make_unique<SVMModel>();
    // Replaced together with the model and the columns, as the three describe each other.
    // `ClassWeights` reads these labels, so it has to come later.
    classLabels = SortedLabels(samples);
    indices = SelectPoints(pointSelection);
    ResetPrediction();
    const std::vector<float> weights = ClassWeights();

    log::Info("[Training info] Preparing trainig data.");
    TrainingSet set;
    for (int i = 0; i < std::ssize(classLabels); ++i)
        set.AddClass(i, samples.at(classLabels[i]), indices, rnd);
    log::Info("[Training info] Preparation complete.");

    if (!model->TrainModel(set.training.features, set.training.labels, weights, set.training.Count(),
                           static_cast<int>(indices.size()), enableProbabilityTraining, C))
        return FailTraining("The classifier could not be trained. C and all weights must be positive.");
    // Only after a successful training: without a model the matrix is empty and taking its value
    // would throw.
    Evaluate(set.test);
    modelReady = true;
    log::Info("[Training info] Trained model.");
    return true;
}

SamplesByLabel MiensoExpression::TrainableSamples()
{
    const auto warn = [this](const std::string& text) {
        log::Info("[Training warning] {}", text);
        warnings.push_back(text);
    };

    SamplesByLabel trainable;
    for (const auto& [label, samples] : expressions) {
        std::vector<ExpressionSample> usable;
        // Only usable samples count towards the limits. Of 30 recorded samples with 12 unusable
        // ones 18 are left, and the label is skipped.
        std::ranges::copy_if(samples, std::back_inserter(usable), IsUsable);
        if (usable.size() < MinSamples) {
            warn(Format("Skipping expression {} due to lack of collected data. ({})", label, usable.size()));
            continue;
        }
        if (usable.size() < maxSamples)
            warn(Format("Expression {} has little data and might be inaccurate. ({})", label, usable.size()));
        else
            log::Info("[Training info] Adding expression {} to training data.", label);
        trainable[label] = std::move(usable);
    }
    return trainable;
}

// One weight for each class in the order of `classLabels`. Entries for labels that are not being
// trained are ignored, and without a map the result is empty.
std::vector<float> MiensoExpression::ClassWeights() const
{
    std::vector<float> weights;
    if (!weightMap)
        return weights;
    for (const std::string& label : classLabels) {
        weights.push_back(weightMap->contains(label) ? weightMap->at(label) : 1);
        log::Info("[Training info] Adding weight {} for {}.", weights.back(), label);
    }
    return weights;
}

void MiensoExpression::Evaluate(LabelledRows& test)
{
    confusionMatrix = model->ConfusionMatrix(test.features, test.labels, test.Count(), accuracy).value();
    confusionMatrixString = SVMModel::FormatMatrix(confusionMatrix, classLabels);
    for (std::size_t i = 0; i < classLabels.size(); ++i) {
        const std::vector<int>& row = confusionMatrix[i];
        const int tested = std::accumulate(row.begin(), row.end(), 0);
        // Row i holds the test rows whose true class is i, and its entry i those named correctly.
        // With 18 of 20 correct the error is 10 and a warning follows; with 19 it is exactly 5 and
        // none does.
        const float error = static_cast<float>(100 * (tested - row[i])) / static_cast<float>(tested);
        if (error <= warningThreshold)
            continue;
        warnings.push_back(Format("[Training warning] The expression \"{}\" is misclassified with a chance of {:.2f}%.",
                                  classLabels[i], error));
        log::Info("{}", warnings.back());
    }
}

bool MiensoExpression::FailTraining(const std::string& text)
{
    warnings.push_back("[Training error] " + text);
    log::Info("{}", warnings.back());
    return false;
}

} // namespace velmo

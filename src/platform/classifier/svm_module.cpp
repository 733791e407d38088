/*
 * Checks the caller's data, scales it and keeps the resulting classifier behind a handle that the
 * caller must give back to `destroyModel`. Training sorts the scaled rows by class and leaves the
 * solving to the virtual `Train`, so a derived back-end shares all the checks. Bad training input
 * yields null, whereas a bad model text throws.
 */
#include "platform/classifier/svm_module.h"

#include "platform/classifier/format_error.h"
#include "platform/classifier/svm_classifier.h"
#include "platform/classifier/svm_text.h"
#include "platform/classifier/svm_training.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {

bool IsPositive(float value)
{
    return std::isfinite(value) && value > 0;
}

// NaN fails the first comparison and 1.5 fails the last. What passes can be cast to an index
// without loss.
bool IsClassNumber(float label, int classes)
{
    return label >= 0 && label < static_cast<float>(classes) && std::trunc(label) == label;
}

} // namespace

SvmHandle SvmModule::trainModel(std::span<const float> features, std::span<const float> labels,
                                std::span<const float> weights, int rows, int cols, int classes, bool probability,
                                float C) const
{
    // Weights beyond the number of classes are ignored, though they too must be positive.
    const bool weightsFit = weights.empty() || std::ssize(weights) >= classes;
    if (classes < 2 || !IsPositive(C) || !weightsFit || !std::ranges::all_of(weights, IsPositive))
        return nullptr;
    // A negative count makes this product meaningless, but the next line rejects such counts
    // before it compares the product.
    const std::size_t cells = static_cast<std::size_t>(rows) * cols;
    if (rows <= 0 || cols <= 0 || features.size() < cells || std::ssize(labels) < rows)
        return nullptr;
    labels = labels.first(rows);
    if (!std::ranges::all_of(labels, [classes](float label) { return IsClassNumber(label, classes); }))
        return nullptr;
    // Only the labels, weights and sizes have been checked so far, so a feature that is NaN or
    // infinite has to show up in the scales.
    FeatureScales scales = FeatureScales::Measure(features.first(cells), cols);
    if (!scales.AreValidFor(cols))
        return nullptr;

    SvmProblem problem{std::vector<SvmClassRows>(classes), 1.0 / cols, C, probability};
    for (int row = 0; row < rows; ++row)
        problem.classes[static_cast<std::size_t>(labels[row])].rows.push_back(scales.Apply(features, row));
    for (int i = 0; i < classes; ++i) {
        // With three classes and labels 0, 2, 2, class 1 has no rows and there is nothing to train
        // its pairs on.
        if (problem.classes[i].rows.empty())
            return nullptr;
        problem.classes[i].weight = weights.empty() ? 1 : weights[i];
    }
    return new SvmClassifier(Train(problem), std::move(scales));
}

void SvmModule::predict(SvmHandle model, std::span<const float> features, std::span<float> predictions,
                        std::span<double> probabilities, int rows) const
{
    for (int row = 0; row < rows; ++row)
        predictions[row] = static_cast<float>(model->Predict(features, row, probabilities));
}

SvmHandle SvmModule::loadModelString(std::string_view text, int cols, int classes, std::span<const double> means,
                                     std::span<const double> sdevs) const
{
    FeatureScales scales{{means.begin(), means.end()}, {sdevs.begin(), sdevs.end()}};
    if (cols <= 0 || !scales.AreValidFor(cols))
        throw FormatError("the model lacks a usable mean and deviation for each of its columns");
    return new SvmClassifier(ParseSvmText(text, cols, classes), std::move(scales));
}

void SvmModule::getScales(SvmHandle model, std::span<double> means, std::span<double> sdevs) const
{
    const FeatureScales& scales = model->Scales();
    // `first` requires room for that many values, so each span must hold at least one for each
    // column.
    std::ranges::copy(scales.means, means.first(scales.means.size()).begin());
    std::ranges::copy(scales.sdevs, sdevs.first(scales.sdevs.size()).begin());
}

std::string SvmModule::saveModelString(SvmHandle model) const
{
    return FormatSvmText(model->Parameters());
}

void SvmModule::destroyModel(SvmHandle model) const
{
    delete model;
}

SvmParameters SvmModule::Train(const SvmProblem& problem) const
{
    return TrainAtOnce(problem);
}

} // namespace velmo

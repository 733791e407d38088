#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmo {

class SvmClassifier;
struct SvmParameters;
struct SvmProblem;

/// Made by training or loading, and valid until `destroyModel`.
using SvmHandle = const SvmClassifier*;

/// The "SVMModel" back-end: LibSVM on the calling thread, with a radial kernel over features that it scales
/// itself. Features lie row after row, and classes are numbered from 0.
class SvmModule {
public:
    virtual ~SvmModule() = default;

    /// `weights` is empty or holds one for each class. Null unless `features` and `labels` hold the rows, every
    /// label is a class number, there are at least two classes, each has a row, every feature is finite, and `C` and
    /// the weights are positive.
    SvmHandle trainModel(std::span<const float> features, std::span<const float> labels, std::span<const float> weights,
                         int rows, int cols, int classes, bool probability, float C) const;

    /// Writes a class number for each row, and a probability for each row and class if the model was trained for it.
    virtual void predict(SvmHandle model, std::span<const float> features, std::span<float> predictions,
                         std::span<double> probabilities, int rows) const;

    /// Throws `FormatError` unless the text and the scales fit `cols` and `classes`.
    SvmHandle loadModelString(std::string_view text, int cols, int classes, std::span<const double> means,
                              std::span<const double> sdevs) const;

    /// Writes one mean and one standard deviation for each column.
    void getScales(SvmHandle model, std::span<double> means, std::span<double> sdevs) const;

    std::string saveModelString(SvmHandle model) const;

    void destroyModel(SvmHandle model) const;

private:
    virtual SvmParameters Train(const SvmProblem& problem) const;
};

} // namespace velmo

#pragma once

#include "platform/base/bytes.h"
#include "platform/classifier/svm_module.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmo {

/// Counts of test rows, by true class and then by predicted class.
using CountMatrix = std::vector<std::vector<int>>;

/// Owns at most one classifier of a back-end, and checks what is handed to it. Features lie row after row, and
/// labels are class numbers from 0. Bad arguments are refused by the result; bad bytes throw `FormatError`.
class SVMModel {
public:
    SVMModel();
    explicit SVMModel(ByteView bytes);
    /// `name` is what the log calls the back-end.
    SVMModel(std::unique_ptr<SvmModule> module, std::string name);
    SVMModel(const SVMModel&) = delete;
    SVMModel& operator=(const SVMModel&) = delete;
    virtual ~SVMModel();

    bool Ready() const { return haveModel; }
    int Cols() const { return cols; }
    int MaxClasses() const { return maxClasses; }

    /// Replaces the model, and leaves none on failure. The labels are rounded in place and must cover every class
    /// up to their maximum. `weights` is empty or holds one for each class.
    bool TrainModel(std::span<const float> features, std::span<float> labels, std::span<const float> weights, int rows,
                    int cols, bool probability, float C);

    /// A class number for each row. The probabilities are all 0 unless the model was trained with them.
    std::optional<std::vector<float>> Predict(std::span<const float> features, std::vector<double>& probabilities,
                                              int rows) const;
    std::optional<std::vector<float>> Predict(std::span<const float> features, int rows) const;

    /// Rounds the labels in place. `accuracy` is 0 to 1.
    std::optional<CountMatrix> ConfusionMatrix(std::span<const float> features, std::span<float> labels, int rows,
                                               float& accuracy) const;
    /// The labels are shown only when there is one for each row and column.
    static std::string FormatMatrix(const CountMatrix& matrix, std::span<const std::string> labels = {});

    std::optional<Bytes> SaveModel() const { return SaveModel(true); }
    /// Keeps the present model when it throws.
    void LoadModel(ByteView bytes) { LoadModel(bytes, true); }
    void DestroyModel();

    Bytes ToSerialized(SvmHandle handle, int cols, int maxClasses, bool compress) const;
    /// The caller owns the handle.
    SvmHandle LoadSerialized(ByteView bytes, int& cols, int& maxClasses, bool compress) const;

private:
    std::optional<Bytes> SaveModel(bool compress) const;
    void LoadModel(ByteView bytes, bool compress);

    std::unique_ptr<SvmModule> module_;
    std::string name_;
    bool haveModel = false;
    SvmHandle model = nullptr;
    int cols = 0;
    int maxClasses = 0;
};

} // namespace velmo

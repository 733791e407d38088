/*
 * Guards a classifier back-end that works on raw handles: arguments are checked here before they
 * reach the module, and the handle is released here. `haveModel` tells whether `model` may be
 * used, and the stored column and class counts give the sizes that later calls are checked
 * against. Training and loading both replace the handle, while predicting, testing and saving only
 * read it. Saving wraps the back-end's text and its scales in a record that loading takes apart
 * again.
 */
#include "tracking/desktop/expression/svm_model.h"

#include "platform/base/log.h"
#include "platform/classifier/gzip.h"
#include "tracking/desktop/expression/svm_model_representation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

namespace velmo {

namespace {

/// The text of the largest model, in which every training row is a support vector, takes about 40 MB.
constexpr std::size_t MaxUnpackedSize = 96 << 20;
constexpr std::size_t MinCellWidth = 5;
constexpr std::string_view CellGap = "     ";

/// Halves go to the even neighbour.
void RoundInPlace(std::span<float> numbers)
{
    for (float& number : numbers)
        number = std::nearbyint(number);
}

// For 3 classes the numbers from 0 up to but not including 3 pass. NaN fails both comparisons and
// is refused too.
bool IsClassNumber(float number, int classes)
{
    return number >= 0 && number < static_cast<float>(classes);
}

bool AreClassNumbers(std::span<const float> numbers, int classes)
{
    return std::ranges::all_of(numbers, [classes](float number) { return IsClassNumber(number, classes); });
}

std::size_t CellCount(int rows, int cols)
{
    return static_cast<std::size_t>(rows) * cols;
}

// Counts the bytes that do not continue a UTF-8 character, so a two-byte accented letter counts
// once and columns stay aligned.
std::size_t CharacterCount(std::string_view utf8)
{
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

// Pads on the left: "12" at width 5 gets three spaces before it and the gap after it. The minimum
// keeps the unsigned subtraction from wrapping around when the text is wider than the cell, which
// then simply grows.
std::string Cell(std::string_view text, std::size_t width)
{
    return Format("{:{}}{}{}", "", width - std::min(width, CharacterCount(text)), text, CellGap);
}

} // namespace

SVMModel::SVMModel()
    : SVMModel(std::make_unique<SvmModule>(), "LibSVM")
{
}

SVMModel::SVMModel(ByteView bytes)
    : SVMModel()
{
    LoadModel(bytes);
}

SVMModel::SVMModel(std::unique_ptr<SvmModule> module, std::string name)
    : module_(std::move(module))
    , name_(std::move(name))
{
}

// Runs before the members are destroyed, so the module is still there to release its handle.
SVMModel::~SVMModel()
{
    DestroyModel();
}

bool SVMModel::TrainModel(std::span<const float> features, std::span<float> labels, std::span<const float> weights,
                          int rows, int cols, bool probability, float C)
{
    // Comes before the checks, so that refused arguments also leave no model behind.
    DestroyModel();
    if (rows <= 0 || cols <= 0 || features.size() < CellCount(rows, cols) || std::ssize(labels) < rows)
        return false;
    labels = labels.first(rows);
    RoundInPlace(labels);
    // Each class needs at least one row, so no label can reach the number of rows. This also keeps
    // NaN and huge values away from the conversion to int below.
    if (!AreClassNumbers(labels, rows))
        return false;
    const int classes = static_cast<int>(std::ranges::max(labels)) + 1;
    // Finds gaps in the numbering: the labels 0, 0, 2 ask for 3 classes but contain only 2
    // different numbers, and are refused.
    if (std::ssize(std::set(labels.begin(), labels.end())) != classes)
        return false;

    this->cols = cols;
    maxClasses = classes;
    const auto start = std::chrono::steady_clock::now();
    log::Info("Training {}", name_);
    model = module_->trainModel(features, labels, weights, rows, cols, classes, probability, C);
    log::Info("Training took: {}", std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
    haveModel = model != nullptr;
    return haveModel;
}

std::optional<std::vector<float>> SVMModel::Predict(std::span<const float> features, std::vector<double>& probabilities,
                                                    int rows) const
{
    probabilities.clear();
    if (!haveModel || rows <= 0 || features.size() != CellCount(rows, cols))
        return std::nullopt;
    std::vector<float> predictions(rows);
    // Row after row with one number per class, so 2 rows and 3 classes make 6. They start as 0 and
    // keep that value where the module writes nothing.
    probabilities.resize(CellCount(rows, maxClasses));
    module_->predict(model, features, predictions, probabilities, rows);
    return predictions;
}

std::optional<std::vector<float>> SVMModel::Predict(std::span<const float> features, int rows) const
{
    std::vector<double> probabilities;
    return Predict(features, probabilities, rows);
}

std::optional<CountMatrix> SVMModel::ConfusionMatrix(std::span<const float> features, std::span<float> labels, int rows,
                                                     float& accuracy) const
{
    accuracy = 0;
    if (!haveModel || rows <= 0 || features.size() < CellCount(rows, cols) || std::ssize(labels) < rows)
        return std::nullopt;
    labels = labels.first(rows);
    RoundInPlace(labels);
    // The labels become row numbers of the matrix, so one outside the classes would write beyond
    // it.
    if (!AreClassNumbers(labels, maxClasses))
        return std::nullopt;

    // `Predict` wants exactly rows times columns numbers, while more are accepted here, so the
    // surplus is cut off.
    std::vector<float> predictions = Predict(features.first(CellCount(rows, cols)), rows).value();
    RoundInPlace(predictions);
    CountMatrix matrix(maxClasses, std::vector<int>(maxClasses));
    int correct = 0;
    for (int row = 0; row < rows; ++row) {
        // A prediction outside the classes is counted in no cell but still lowers the accuracy, so
        // the cells can add up to less than the number of rows.
        if (IsClassNumber(predictions[row], maxClasses))
            ++matrix[static_cast<int>(labels[row])][static_cast<int>(predictions[row])];
        correct += predictions[row] == labels[row];
    }
    accuracy = static_cast<float>(correct) / static_cast<float>(rows);
    return matrix;
}

std::string SVMModel::FormatMatrix(const CountMatrix& matrix, std::span<const std::string> labels)
{
    // Labels that do not fit are dropped, and the counts are printed without a header. The test
    // for an empty matrix must come first, as `front` needs a row.
    if (matrix.empty() || labels.size() != matrix.size() || labels.size() != matrix.front().size())
        labels = {};
    std::size_t width = MinCellWidth;
    for (const std::string& label : labels)
        width = std::max(width, CharacterCount(label));

    std::string text;
    if (!labels.empty()) {
        text += Cell("pred:", width);
        for (const std::string& label : labels)
            text += Cell(label, width);
        text += '\n';
    }
    for (std::size_t row = 0; row < matrix.size(); ++row) {
        if (!labels.empty())
            text += Cell(labels[row], width);
        for (const int count : matrix[row])
            text += Cell(std::to_string(count), width);
        text += '\n';
    }
    return text;
}

// Can be called repeatedly, since the flag is cleared with the first release. The column and class
// counts keep their old values, so only `haveModel` tells whether they mean anything.
void SVMModel::DestroyModel()
{
    if (haveModel)
        module_->destroyModel(model);
    haveModel = false;
}

Bytes SVMModel::ToSerialized(SvmHandle handle, int cols, int maxClasses, bool compress) const
{
    // The scales are sized to one entry per column beforehand, as `getScales` writes into them.
    SVMModelRepresentation record{module_->saveModelString(handle), cols, maxClasses, std::vector<double>(cols),
                                  std::vector<double>(cols)};
    module_->getScales(handle, record.means, record.sdevs);
    return compress ? Gzip(record.Write()) : record.Write();
}

SvmHandle SVMModel::LoadSerialized(ByteView bytes, int& cols, int& maxClasses, bool compress) const
{
    const auto record = SVMModelRepresentation::Read(compress ? Gunzip(bytes, MaxUnpackedSize) : bytes);
    log::Info("Loading {}", name_);
    const SvmHandle handle =
        module_->loadModelString(record.modelString, record.cols, record.maxClasses, record.means, record.sdevs);
    // Set only after the module has returned, so the caller's counts are unchanged if reading or
    // loading throws.
    cols = record.cols;
    maxClasses = record.maxClasses;
    return handle;
}

std::optional<Bytes> SVMModel::SaveModel(bool compress) const
{
    if (!haveModel)
        return std::nullopt;
    return ToSerialized(model, cols, maxClasses, compress);
}

void SVMModel::LoadModel(ByteView bytes, bool compress)
{
    // The new handle is obtained while the old model still exists. The old one must then be
    // released before `model` is overwritten, or its handle would be lost.
    const SvmHandle loaded = LoadSerialized(bytes, cols, maxClasses, compress);
    DestroyModel();
    model = loaded;
    haveModel = true;
}

} // namespace velmo

/*
 * Turns samples, labels, selected columns and a model into one packed object graph, and back
 * again. Saving hands the parts to the writer under fixed names, with null for a part that is
 * absent. Loading looks parts up by the same names, so a name changed on one side only breaks the
 * round trip. Column numbers are checked as they are read, and a model is compared with its labels
 * and columns once all three are there.
 */
#include "tracking/desktop/expression/mienso_expression_representation.h"

#include "platform/base/format.h"
#include "platform/classifier/format_error.h"
#include "platform/classifier/gzip.h"
#include "platform/classifier/nrbf_reader.h"
#include "platform/classifier/nrbf_writer.h"
#include "tracking/desktop/expression/thunder_svm_model.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace velmo {

namespace {

using sample_layout::colsFull;

constexpr const char* ClassName = "Mienso.MiensoExpression+MiensoExpressionRepresentation";

nrbf::Record ToRecord(const PointSelection& selection)
{
    return {"Mienso.MiensoExpression+PointSelection",
            {
                {"pointsFaceContour", selection.pointsFaceContour},
                {"pointsBrowRight", selection.pointsBrowRight},
                {"pointsBrowLeft", selection.pointsBrowLeft},
                {"pointsEyeRight", selection.pointsEyeRight},
                {"pointsEyeLeft", selection.pointsEyeLeft},
                {"pointsNose", selection.pointsNose},
                {"pointsMouthCorner", selection.pointsMouthCorner},
                {"pointsLipUpper", selection.pointsLipUpper},
                {"pointsLipLower", selection.pointsLipLower},
                {"features", selection.features},
                {"includeDepth", selection.includeDepth},
            }};
}

// Null stands for the columns 0 to FeatureColumn - 1, so an empty list that was saved comes back
// as that range and not as empty. In a stored list every number must lie in 0 to colsFull - 1.
std::vector<int> ReadIndices(const nrbf::Node& node)
{
    if (node.IsNull()) {
        std::vector<int> allButFeatures(sample_layout::FeatureColumn);
        std::iota(allButFeatures.begin(), allButFeatures.end(), 0);
        return allButFeatures;
    }
    const auto& indices = node.Get<std::vector<int>>();
    if (indices.size() > colsFull || !std::ranges::all_of(indices, [](int i) { return i >= 0 && i < colsFull; }))
        throw FormatError(Format("'indices' does not fit the {} columns of a sample", colsFull));
    return indices;
}

// Runs after the model's bytes are loaded, because `Cols` and `MaxClasses` get their values from
// them.
void CheckModel(const MiensoExpressionRepresentation& file)
{
    const SVMModel& model = *file.model;
    const std::vector<std::string>& labels = file.classLabels;
    if (model.Cols() != std::ssize(file.indices))
        throw FormatError(Format("the model has {} columns, but {} are selected", model.Cols(), file.indices.size()));
    // The set drops repeats: the labels a, b, a shrink to 2 and are refused, even for a model of 3
    // classes.
    if (model.MaxClasses() != std::ssize(labels) || std::set(labels.begin(), labels.end()).size() != labels.size())
        throw FormatError(Format("the model's {} classes do not each have a label of their own", model.MaxClasses()));
}

} // namespace

Bytes MiensoExpressionRepresentation::ToSerialized(const SamplesByLabel& expressions, const SVMModel& model,
                                                   const std::vector<std::string>& classLabels,
                                                   const std::vector<int>& indices,
                                                   const PointSelection& pointSelection)
{
    // The record gets pointers to this local and the next one, so both must live until the writer
    // returns. A model that is not ready yields no bytes and is stored as null.
    const std::optional<Bytes> modelBytes = model.SaveModel();
    const nrbf::Record selection = ToRecord(pointSelection);
    return Gzip(nrbf::Write({ClassName,
                             {
                                 {"expressions", &expressions},
                                 {"modelBytes", modelBytes ? &*modelBytes : nullptr},
                                 {"classLabels", classLabels.empty() ? nullptr : &classLabels},
                                 {"indices", indices.empty() ? nullptr : &indices},
                                 {"pointSelection", &selection},
                                 {"thunderSVM", dynamic_cast<const ThunderSVMModel*>(&model) != nullptr},
                             }}));
}

MiensoExpressionRepresentation MiensoExpressionRepresentation::LoadSerialized(ByteView bytes)
{
    const nrbf::Graph graph = nrbf::Read(Gunzip(bytes, MaxSize));
    const nrbf::Node root = nrbf::Node(graph).OfClass(ClassName);

    // Both back-ends write the same model, so it does not matter which one did.
    MiensoExpressionRepresentation file{root["expressions"].Rows(), std::make_unique<SVMModel>()};
    file.indices = ReadIndices(root["indices"]);
    if (const nrbf::Node labels = root["classLabels"]; !labels.IsNull())
        file.classLabels = labels.Texts();
    if (const nrbf::Node model = root["modelBytes"]; !model.IsNull()) {
        // Loads into the local `file`, so a throw here or in the check leaves the caller with no
        // half-read result.
        file.model->LoadModel(model.Get<Bytes>());
        CheckModel(file);
    }
    return file;
}

} // namespace velmo

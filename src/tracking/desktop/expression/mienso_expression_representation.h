#pragma once

#include "tracking/desktop/expression/expression_samples.h"
#include "tracking/desktop/expression/point_selection.h"
#include "tracking/desktop/expression/svm_model.h"

namespace velmo {

/// What a model file holds. The file is gzip of an MS-NRBF object graph.
struct MiensoExpressionRepresentation {
    /// Ten full labels with the largest model take about 35 MB, packed or not.
    static constexpr std::size_t MaxSize = 96 << 20;

    SamplesByLabel expressions;
    /// Never null, but not ready when the file holds samples only.
    std::unique_ptr<SVMModel> model;
    /// By class number.
    std::vector<std::string> classLabels;
    /// The sample columns that the model reads.
    std::vector<int> indices;

    /// Empty labels and indices are stored as null. The selection is stored for the record, and never read back.
    static Bytes ToSerialized(const SamplesByLabel& expressions, const SVMModel& model,
                              const std::vector<std::string>& classLabels, const std::vector<int>& indices,
                              const PointSelection& pointSelection);

    /// Throws `FormatError` unless the model, its labels and its columns all fit each other and the samples' layout.
    static MiensoExpressionRepresentation LoadSerialized(ByteView bytes);
};

} // namespace velmo

/*
 * Flattens a tracker frame into a fixed row of 224 numbers, and checks, picks from and orders such
 * rows and their labels. The order of the add calls is the column layout, which stored samples and
 * column indices depend on, so changing it changes their meaning.
 */
#include "tracking/desktop/expression/expression_samples.h"

#include "platform/system/text.h"
#include "tracking/desktop/mienso_data.h"

#include <algorithm>
#include <cmath>

namespace velmo {

ExpressionSample GetData(const MiensoData& frame)
{
    ExpressionSample sample;
    sample.reserve(sample_layout::colsFull);
    const auto add = [&](auto... values) { (sample.push_back(values), ...); };
    const auto addVector = [&](Vector3 v) { add(v.x, v.y, v.z); };

    add(frame.rightEyeOpen, frame.leftEyeOpen);
    addVector(frame.translation);
    add(frame.rawQuaternion.x, frame.rawQuaternion.y, frame.rawQuaternion.z, frame.rawQuaternion.w);
    addVector(frame.rawEuler);
    // Three columns each from column 12 on: landmark 10 fills columns 42 to 44. The features begin
    // at 12 + 3 * 66 = 210.
    for (int landmark = 0; landmark < sample_layout::Landmarks; ++landmark)
        addVector(frame.points3D[landmark]);
    const MiensoFeatures& f = frame.features;
    add(f.EyeLeft, f.EyeRight);
    add(f.EyebrowSteepnessLeft, f.EyebrowUpDownLeft, f.EyebrowQuirkLeft);
    add(f.EyebrowSteepnessRight, f.EyebrowUpDownRight, f.EyebrowQuirkRight);
    add(f.MouthCornerUpDownLeft, f.MouthCornerInOutLeft, f.MouthCornerUpDownRight, f.MouthCornerInOutRight);
    add(f.MouthOpen, f.MouthWide);
    return sample;
}

bool IsUsable(const ExpressionSample& sample)
{
    return sample.size() == sample_layout::colsFull
        && std::ranges::all_of(sample, [](float value) { return std::isfinite(value); });
}

void AppendColumns(const ExpressionSample& sample, std::span<const int> indices, std::vector<float>& features)
{
    // Each index must lie within the sample.
    for (const int column : indices)
        features.push_back(sample[column]);
}

std::vector<std::string> SortedLabels(const SamplesByLabel& samples)
{
    std::vector<std::string> labels;
    for (const auto& entry : samples)
        labels.push_back(entry.first);
    std::ranges::sort(labels, [](const std::string& a, const std::string& b) {
        const auto order = AsciiLower(a) <=> AsciiLower(b);
        // Lower case comes first, so "joy" stands before "Joy". Without this tie-break the sort
        // would treat the two as equal.
        return order != 0 ? order < 0 : a > b;
    });
    return labels;
}

} // namespace velmo

#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace velmo {

struct MiensoData;

/// One tracker frame as a row of numbers: both eyes' openness, the head's position, its rotation as a quaternion
/// and as Euler angles, x, y and z of each landmark, and the features.
using ExpressionSample = std::vector<float>;
using SamplesByLabel = std::map<std::string, std::vector<ExpressionSample>>;

namespace sample_layout {

inline constexpr int RotationColumn = 5;
inline constexpr int colsBase = 12;
inline constexpr int Landmarks = 66;
inline constexpr int FeatureColumn = colsBase + 3 * Landmarks;
inline constexpr int colsFull = 224;

} // namespace sample_layout

ExpressionSample GetData(const MiensoData& frame);

/// A sample from a file may have another length, or hold what is not a number.
bool IsUsable(const ExpressionSample& sample);

/// Appends the values of a full-length sample at `indices`, in that order.
void AppendColumns(const ExpressionSample& sample, std::span<const int> indices, std::vector<float>& features);

/// Alphabetical, with case deciding only between labels that are otherwise the same.
std::vector<std::string> SortedLabels(const SamplesByLabel& samples);

} // namespace velmo

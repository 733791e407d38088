/*
 * Translates the switches of a selection into a list of sample columns. The rotation comes first
 * and is always included, then the chosen landmark groups in a fixed order, then the features. A
 * model knows its columns only by position, so a changed order or group would not fit models
 * trained before.
 */
#include "tracking/desktop/expression/point_selection.h"

#include "tracking/desktop/expression/expression_samples.h"

#include <array>

namespace velmo {

namespace {

// The groups do not overlap, and together they cover the landmarks 0 to 65 except 30, which no
// switch selects.
constexpr std::array indicesFaceContour{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::array indicesBrowRight{17, 18, 19, 20, 21};
constexpr std::array indicesBrowLeft{22, 23, 24, 25, 26};
constexpr std::array indicesEyeRight{36, 37, 38, 39, 40, 41};
constexpr std::array indicesEyeLeft{42, 43, 44, 45, 46, 47};
constexpr std::array indicesNose{27, 28, 29, 31, 32, 33, 34, 35};
constexpr std::array indicesMouthCorner{58, 62};
constexpr std::array indicesLipUpper{48, 49, 50, 51, 52, 59, 60, 61};
constexpr std::array indicesLipLower{53, 54, 55, 56, 57, 63, 64, 65};

} // namespace

std::vector<int> SelectPoints(const PointSelection& selection)
{
    using namespace sample_layout;

    std::vector<int> columns;
    const auto addColumns = [&](int first, int count) {
        for (int i = 0; i < count; ++i)
            columns.push_back(first + i);
    };
    const auto addGroup = [&](bool selected, std::span<const int> landmarks) {
        if (!selected)
            return;
        // Each landmark takes three columns, with depth as the third. Landmark 17 starts at
        // colsBase + 51, and without depth only that column and the next are added.
        for (const int landmark : landmarks)
            addColumns(colsBase + 3 * landmark, selection.includeDepth ? 3 : 2);
    };

    addColumns(RotationColumn, colsBase - RotationColumn);
    addGroup(selection.pointsFaceContour, indicesFaceContour);
    addGroup(selection.pointsBrowRight, indicesBrowRight);
    addGroup(selection.pointsBrowLeft, indicesBrowLeft);
    addGroup(selection.pointsEyeRight, indicesEyeRight);
    addGroup(selection.pointsEyeLeft, indicesEyeLeft);
    addGroup(selection.pointsNose, indicesNose);
    addGroup(selection.pointsMouthCorner, indicesMouthCorner);
    addGroup(selection.pointsLipUpper, indicesLipUpper);
    addGroup(selection.pointsLipLower, indicesLipLower);
    if (selection.features)
        addColumns(FeatureColumn, colsFull - FeatureColumn);
    return columns;
}

} // namespace velmo

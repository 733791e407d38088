#pragma once

#include <vector>

namespace velmo {

/// Which columns of a sample the classifier sees, besides the head's rotation.
struct PointSelection {
    bool pointsFaceContour = true;
    bool pointsBrowRight = true;
    bool pointsBrowLeft = true;
    bool pointsEyeRight = true;
    bool pointsEyeLeft = true;
    bool pointsNose = true;
    bool pointsMouthCorner = true;
    bool pointsLipUpper = true;
    bool pointsLipLower = true;
    bool features = true;
    bool includeDepth = false;
};

/// The selected columns, in the order in which the classifier gets them.
std::vector<int> SelectPoints(const PointSelection& selection);

} // namespace velmo

#pragma once

#include "platform/vision/face.h"

#include <string>

namespace velmo::vision {

/// A face as the texts of the plug-in's two messages.
struct MeshTexts {
    /// "Rect(left, top - right, bottom)"
    std::string box;
    /// "x,y,z:" for each of the mesh's landmarks.
    std::string vertices;
};

/// The landmarks that the application reads carry the face's pose, lids and lips, in units that suit the
/// application's default thresholds at any distance. The others repeat the tracker's 68.
MeshTexts DescribeAsMesh(const Face& face);

} // namespace velmo::vision

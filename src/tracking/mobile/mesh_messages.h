#pragma once

#include "platform/base/vector.h"
#include "platform/phone/face_mesh.h"

#include <array>
#include <optional>
#include <string_view>

// Both readers take "." as the decimal point in every locale, and refuse a number that cannot be a coordinate.
namespace velmo {

/// In the plug-in's picture coordinates, where y grows downwards.
using MeshLandmarks = std::array<Vector3, face_mesh::LandmarkCount>;

/// Reads "x,y,z:" for each landmark. None unless every one is there.
std::optional<MeshLandmarks> ParseLandmarks(std::string_view text);

struct FaceRectangle {
    float left = 0;
    float top = 0;
    float bottom = 0;
};

/// Reads "(left, top - right, bottom)" after any prefix.
std::optional<FaceRectangle> ParseFaceRectangle(std::string_view text);

} // namespace velmo

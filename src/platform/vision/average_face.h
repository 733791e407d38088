#pragma once

#include "platform/vision/landmarks.h"
#include "platform/vision/window.h"

namespace velmo::vision {

/// An average adult's face.
const FaceShape& AverageFace();

/// How firmly each landmark is tied to the skull, from 0 (it moves with the expression) to 1.
const std::array<float, LandmarkCount>& Rigidity();

/// The window whose unit square is the box in which the face models expect this face: upright and centred.
Window FaceBox(const Landmarks& landmarks);

} // namespace velmo::vision

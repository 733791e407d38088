#pragma once

#include "platform/vision/face_models.h"
#include "platform/vision/window.h"

namespace velmo::vision {

/// Looks for a face anywhere in the picture. Small faces are costly to find, so each call looks for large ones
/// everywhere and for small ones in only one part, which changes from call to call.
class FaceSearch {
public:
    /// The box of the largest face found, as a window whose unit square holds it.
    std::optional<Window> Find(FaceModels& models, const GrayImage& image);

private:
    unsigned turn_ = 0;
};

} // namespace velmo::vision

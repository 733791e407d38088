#pragma once

#include "platform/vision/adaptive_filter.h"
#include "platform/vision/face.h"
#include "platform/vision/gray_image.h"
#include "platform/vision/rest_level.h"
#include "platform/vision/view.h"

namespace velmo::vision {

/// Measures one eye against what is usual for this user.
class EyeReader {
public:
    explicit EyeReader(Side side);

    /// `landmarks` and `shape` are this picture's own, unsmoothed: a blink lasts only a few pictures.
    Eye Read(const GrayImage& image, const Landmarks& landmarks, const FaceShape& shape, const View& view);

private:
    Side side_;
    RestLevel restGap_;
    RestLevel restContrast_;
    RestLevel restAcross_;
    RestLevel restDown_;
    AdaptiveFilter<float> openness_;
    AdaptiveFilter<Vector2> gazeFilter_;
    Vector2 gaze_;
};

} // namespace velmo::vision

#pragma once

#include "platform/vision/expression_reader.h"
#include "platform/vision/eye_reader.h"
#include "platform/vision/face_follower.h"
#include "platform/vision/pose_fit.h"

namespace velmo::vision {

/// Turns one person's pictures into head pose, eyes and expression. For one thread at a time.
class FaceTracker {
public:
    /// The models must outlive the tracker.
    explicit FaceTracker(FaceModels& models, int passes = FaceFollower::MaxPasses);

    /// None while no face is in view, and for an image whose pixels do not fill its size. `time` is in seconds from
    /// about the first picture.
    std::optional<Face> Track(const GrayImage& image, double time);

private:
    float Usualness(Vector3 angles);
    Vector3 Position(const PoseFit& pose);

    FaceFollower follower_;
    std::optional<PoseFit> firstPose_;
    double lastTime_ = 0;
    RestLevel usualPitch_;
    RestLevel usualYaw_;
    AdaptiveFilter<Vector3> angles_;
    AdaptiveFilter<Vector3> position_;
    std::vector<AdaptiveFilter<Vector3>> shape_;
    std::array<EyeReader, 2> eyes_{EyeReader(Right), EyeReader(Left)};
    ExpressionReader expression_;
};

} // namespace velmo::vision

#pragma once

#include "platform/vision/face_search.h"

namespace velmo::vision {

struct Sighting {
    Landmarks landmarks;
    /// 0 to 1.
    float confidence = 0;
};

/// Finds one face and then follows its landmarks from picture to picture, looking only at where it was.
class FaceFollower {
public:
    static constexpr int MaxPasses = 4;

    /// The landmarks are the mean of 1 to `MaxPasses` predictions. The models must outlive the follower.
    FaceFollower(FaceModels& models, int passes);

    /// `time` is in seconds and rises from call to call.
    std::optional<Sighting> Follow(const GrayImage& image, double time);

    /// The face in or beside a face box, if the detector gives it at least `minScore`. Remembers nothing.
    std::optional<Sighting> LookAt(const GrayImage& image, Window box, float minScore);

private:
    std::optional<Sighting> LookNear(const GrayImage& image, const Window& box);
    std::optional<Sighting> Search(const GrayImage& image, double time);

    FaceModels& models_;
    int passes_;
    FaceSearch search_;
    std::optional<Window> lastBox_;
    bool following_ = false;
    double lastClear_ = 0;
    double lastSeen_ = 0;
    double nextSearch_ = 0;
};

} // namespace velmo::vision

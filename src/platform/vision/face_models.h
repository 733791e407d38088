#pragma once

#include "platform/system/files.h"
#include "platform/vision/landmark_cascade.h"

#include <memory>
#include <optional>

namespace velmo::vision {

/// The model folder that ships with the programs.
Path DefaultModelFolder();

struct Detection {
    Square square;
    /// Above 0 for a clear face; about -2 for a wall.
    float score = 0;
};

/// The trained face detector and landmark predictor. For one thread at a time.
class FaceModels {
public:
    /// Takes about a second. Throws `FileError` when the folder holds no usable model.
    explicit FaceModels(const Path& folder);
    ~FaceModels();

    /// The upright faces of about 70 pixels or more that reach `minScore`, the clearest first.
    std::vector<Detection> Detect(const GrayImage& image, float minScore);

    /// Always gives a face's landmarks, whether or not the square holds one.
    Landmarks Predict(const GrayImage& image, const Square& square) const;

private:
    struct Trained;
    std::unique_ptr<Trained> trained_;
};

} // namespace velmo::vision

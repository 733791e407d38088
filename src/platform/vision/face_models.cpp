/*
 * Wraps dlib's frontal face detector and the landmark cascade, turning each image into a dlib
 * array and each rectangle found into a `Square` with its score, so that callers handle no dlib
 * types.
 */
#include "platform/vision/face_models.h"

#include <dlib/image_processing/frontal_face_detector.h>

namespace velmo::vision {

namespace {

dlib::array2d<std::uint8_t> ToArray(const GrayImage& image)
{
    // dlib takes rows before columns. The flat copy fits because both sides hold their rows top
    // first and unpadded.
    dlib::array2d<std::uint8_t> array(image.height, image.width);
    std::ranges::copy(image.pixels, array.begin());
    return array;
}

Vector2 ToVector(const dlib::point& point)
{
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

} // namespace

Path DefaultModelFolder()
{
    return ProgramFolder().parent_path() / "models";
}

struct FaceModels::Trained {
    LandmarkCascade predictor;
    dlib::frontal_face_detector detector;
};

FaceModels::FaceModels(const Path& folder)
    : trained_(new Trained{LandmarkCascade(folder / "face_landmarks.dat"), dlib::get_frontal_face_detector()})
{
}

// Defined here because the header only declares `Trained`, and `unique_ptr` needs the complete
// type to delete it.
FaceModels::~FaceModels() = default;

std::vector<Detection> FaceModels::Detect(const GrayImage& image, float minScore)
{
    std::vector<dlib::rect_detection> found;
    trained_->detector(ToArray(image), found, minScore);
    std::vector<Detection> detections;
    for (const dlib::rect_detection& one : found) {
        const Square square{ToVector(one.rect.tl_corner()), static_cast<float>(one.rect.width())};
        detections.push_back({square, static_cast<float>(one.detection_confidence)});
    }
    return detections;
}

Landmarks FaceModels::Predict(const GrayImage& image, const Square& square) const
{
    return trained_->predictor.Predict(image, square);
}

} // namespace velmo::vision

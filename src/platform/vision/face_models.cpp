#include "platform/vision/face_models.h"

#include <fstream>

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>

namespace velmo::vision {

namespace {

dlib::array2d<std::uint8_t> ToArray(const GrayImage& image)
{
    dlib::array2d<std::uint8_t> array(image.height, image.width);
    std::ranges::copy(image.pixels, array.begin());
    return array;
}

Vector2 ToVector(const dlib::point& point)
{
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

dlib::shape_predictor LoadPredictor(const Path& path)
{
    constexpr const char* NotAModel = "not a model of 68 face landmarks";
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw FileError(path, "the face model cannot be opened");
    try {
        dlib::shape_predictor predictor;
        deserialize(predictor, file);
        if (predictor.num_parts() == LandmarkCount)
            return predictor;
    } catch (const std::exception&) {
        // The library's own text is a trace of C++ type names.
        throw FileError(path, NotAModel);
    }
    throw FileError(path, NotAModel);
}

} // namespace

Path DefaultModelFolder()
{
    return ProgramFolder().parent_path() / "models";
}

struct FaceModels::Trained {
    dlib::shape_predictor predictor;
    dlib::frontal_face_detector detector;
};

FaceModels::FaceModels(const Path& folder)
    : trained_(new Trained{LoadPredictor(folder / "face_landmarks.dat"), dlib::get_frontal_face_detector()})
{
}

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
    const dlib::point corner(std::lround(square.corner.x), std::lround(square.corner.y));
    const long size = std::lround(square.size);
    const auto shape = trained_->predictor(ToArray(image), dlib::rectangle(corner, corner + dlib::point(size, size)));
    Landmarks landmarks;
    for (int i = 0; i < LandmarkCount; ++i)
        landmarks[i] = ToVector(shape.part(i));
    return landmarks;
}

} // namespace velmo::vision

/*
 * Checks a landmark cascade against dlib's own predictor, with both reading the same model file.
 * The two predict on the same pictures and squares, and their points may differ on average by a
 * small share of the square. A second test makes sure that a truncated model is refused.
 */
#include "platform/vision/landmark_cascade.h"

#include "platform/vision/face_models.h"

#include "faces/clips.h"
#include "faces/retouch.h"
#include "support/temporary_folder.h"

#include <fstream>

#include <dlib/image_processing/shape_predictor.h>
#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using namespace vision;

const Path ModelFile = DefaultModelFolder() / "face_landmarks.dat";

/// The training library's own predictor, which rounds to whole pixels.
Landmarks LibraryPredict(const dlib::shape_predictor& predictor, const GrayImage& image, const Square& square)
{
    // dlib takes rows before columns, so the height comes first.
    dlib::array2d<std::uint8_t> array(image.height, image.width);
    std::ranges::copy(image.pixels, array.begin());
    // A corner at 517.4, 203.6 with size 287.3 becomes 517, 204 with size 287. This shift is why
    // the comparison cannot ask for equal points.
    const dlib::point corner(std::lround(square.corner.x), std::lround(square.corner.y));
    const long size = std::lround(square.size);
    const dlib::full_object_detection shape =
        predictor(array, dlib::rectangle(corner, corner + dlib::point(size, size)));
    Landmarks landmarks;
    for (int i = 0; i < LandmarkCount; ++i)
        landmarks[i] = {static_cast<float>(shape.part(i).x()), static_cast<float>(shape.part(i).y())};
    return landmarks;
}

TEST(LandmarkCascade, FindsWhatTheTrainingLibraryFindsToWithinItsRounding)
{
    dlib::shape_predictor predictor;
    std::ifstream file(ModelFile, std::ios::binary);
    dlib::deserialize(predictor, file);
    const LandmarkCascade cascade(ModelFile);

    GrayImage clip;
    // Exactly one picture passes the filter, number 45, as the end is not included.
    ForEachPicture(WebcamClip, "trim=start_frame=45:end_frame=46", [&](const GrayImage& picture) { clip = picture; });
    // A face upright, in a square that falls between pixels, turned, small, half outside, and a real one in poor light.
    const std::pair<GrayImage, Square> cases[] = {
        {Portrait(), {{505, 215}, 300}},
        {Portrait(), {{517.4F, 203.6F}, 287.3F}},
        {Move(Portrait(), {0, 0}, 1, 25), {{500, 220}, 300}},
        {Move(Portrait(), {480, 250}, 0.15F), {{1095, 580}, 48}},
        {Move(Portrait(), {-640, 0}), {{-135, 215}, 300}},
        {clip, {{182, 140}, 68}},
    };
    for (const auto& [image, square] : cases) {
        const Landmarks library = LibraryPredict(predictor, image, square);
        const Landmarks ours = cascade.Predict(image, square);
        float sum = 0;
        for (int i = 0; i < LandmarkCount; ++i)
            sum += Length(ours[i] - library[i]);
        // The bound is the mean distance and grows with the square: 3 pixels for a size of 300,
        // but 0.48 for one of 48.
        EXPECT_LT(sum / LandmarkCount, 0.01F * square.size) << square.corner.x << ", " << square.corner.y;
    }
}

TEST(LandmarkCascade, RefusesAModelCutShort)
{
    const TemporaryFolder folder;
    const Path cut = folder / "face_landmarks.dat";
    std::ifstream whole(ModelFile, std::ios::binary);
    // The model must be longer than this million bytes, or nothing would be cut off.
    std::string start(1'000'000, '\0');
    whole.read(start.data(), static_cast<std::streamsize>(start.size()));
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // cascade reads them.
    std::ofstream(cut, std::ios::binary) << start;
    // The braces matter: with parentheses the statement would declare a variable named `cut`.
    EXPECT_THROW(LandmarkCascade{cut}, FileError);
}

} // namespace
} // namespace velmo::test

#include "platform/vision/eye_reader.h"

#include "platform/base/vector.h"
#include "platform/vision/iris.h"

namespace velmo::vision {

namespace {

constexpr float EyeDecimetres = 0.26F;

/// Shares of the usual lid gap at which the eye is closed. The predictor never lets the lids meet, least of all in
/// a wink, so less is asked of them once the iris has vanished.
constexpr float ClosedGap = 0.52F;
constexpr float ClosedGapWithoutIris = 0.72F;
/// Shares of the usual iris contrast.
constexpr float HiddenIris = 0.25F;
constexpr float VisibleIris = 0.6F;
/// A usual contrast below the first says nothing (a small face, glare on glasses); above the second it is trusted.
constexpr float FaintContrast = 0.15F;
constexpr float ClearContrast = 0.35F;
/// Through narrower lids the darkest place is the lashes.
constexpr float MinOpennessForGaze = 0.5F;

float LidGap(const FaceShape& shape, const HalfFace& half)
{
    const Vector3 gaps =
        shape[half.upperLidOuter] - shape[half.lowerLidOuter] + shape[half.upperLidInner] - shape[half.lowerLidInner];
    return gaps.y / 2;
}

} // namespace

EyeReader::EyeReader(Side side)
    : side_(side)
    , restGap_(0.06F, 0.12F)
    , restContrast_(0.01F, 1, 0.6F)
    , restAcross_(-0.08F, 0.08F)
    , restDown_(-0.15F, 0.05F)
    , openness_(5, 5)
    , gazeFilter_(1, 20)
{
}

Eye EyeReader::Read(const GrayImage& image, const Landmarks& landmarks, const FaceShape& shape, const View& view)
{
    const HalfFace& half = Halves[side_];
    const auto [leftCorner, rightCorner] = std::minmax(half.eyeOuter, half.eyeInner);
    const Iris iris = FindIris(image, landmarks[leftCorner], landmarks[rightCorner]);
    const bool usual = view.IsUsual();

    const float usualContrast = restContrast_.Next(iris.contrast, usual);
    const float irisGone = Ramp(iris.contrast / usualContrast, VisibleIris, HiddenIris)
        * Ramp(usualContrast, FaintContrast, ClearContrast) * view.usualness;
    // The predictor shrinks a turned eye both ways, though only its width is foreshortened.
    const float gap = LidGap(shape, half) / std::cos(view.yaw * DegreesToRadians);
    const float openness = Ramp(gap / restGap_.Next(gap, usual), Lerp(ClosedGap, ClosedGapWithoutIris, irisGone), 1);

    if (openness >= MinOpennessForGaze) {
        const Vector2 rest{restAcross_.Next(iris.offset.x, usual), restDown_.Next(iris.offset.y, usual)};
        gaze_ = gazeFilter_.Next((rest - iris.offset) * EyeDecimetres, view.seconds);
    }
    return {openness_.Next(openness, view.seconds), iris.centre, gaze_};
}

} // namespace velmo::vision

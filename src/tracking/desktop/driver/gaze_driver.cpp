/*
 * Measures where each pupil lies between its lids' landmarks and turns the mean of both eyes into
 * a turn of the avatar's eye bones, or into its look shapes. A pass first shows the running glide
 * and only then considers the frame, so a newly taken look begins to show in the next pass.
 * Changes too small for the stabilizer leave the glide and its target as they were.
 */
#include "tracking/desktop/driver/gaze_driver.h"

namespace velmo {
namespace {

/// Landmarks; the lids' points come in pairs, one on each side of the pupil.
struct EyePoints {
    int pupil;
    std::array<int, 2> upper;
    std::array<int, 2> lower;
};

constexpr EyePoints RightEyePoints{MiensoData::RightPupil, {37, 38}, {41, 40}};
constexpr EyePoints LeftEyePoints{MiensoData::LeftPupil, {43, 44}, {47, 46}};

/// Where `pupil` lies between two edges, -1 to 1. Between edges that coincide it counts as being in the middle.
float PlaceBetween(float pupil, float edge, float otherEdge, float offset)
{
    constexpr float narrowest = 1e-6F;
    const float halfSpan = std::abs(otherEdge - edge) / 2;
    // Measured from the middle in half spans: edges at 2 and 4 with the pupil at 3.5 give (3.5 -
    // 3) / 1 = 0.5. The order of the edges does not matter, as the span is taken without its sign.
    const float place = halfSpan > narrowest ? (pupil - (edge + otherEdge) / 2) / halfSpan : 0;
    return std::clamp(place + offset, -1.0F, 1.0F);
}

Vector2 MeasureEye(const MiensoData& frame, const EyePoints& eye, Vector2 centre)
{
    const auto middle = [&](int a, int b) { return (frame.points3D[a] + frame.points3D[b]) / 2; };
    const Vector3 pupil = frame.points3D[eye.pupil];
    return {
        PlaceBetween(pupil.x, middle(eye.upper[0], eye.lower[0]).x, middle(eye.upper[1], eye.lower[1]).x, centre.x),
        PlaceBetween(pupil.y, middle(eye.upper[0], eye.upper[1]).y, middle(eye.lower[0], eye.lower[1]).y, centre.y),
    };
}

} // namespace

void GazeDriver::Update(const FacePass& pass, const GazeSettings& settings)
{
    if (!pass.frame)
        return;
    Show(pass, settings);
    if (!look_.IsNew(*pass.frame))
        return;

    const Vector2 right = MeasureEye(*pass.frame, RightEyePoints, settings.gazeCenter);
    const Vector2 left = MeasureEye(*pass.frame, LeftEyePoints, settings.gazeCenter);
    const Vector2 current{look_.current[0], look_.current[1]};
    const Vector2 candidate = Lerp(current, (right + left) / 2, 1 - settings.gazeSmoothing);
    // With a smoothing of 0.6 the candidate moves 0.4 of the way, so a stabilizer of 0.1 is passed
    // only by a measurement more than 0.25 away in total.
    if (std::abs(candidate.x - current.x) + std::abs(candidate.y - current.y) > settings.gazeStabilizer) {
        // Take reads the old target to find where the glide starts, so the new one is stored after
        // it.
        look_.Take(*pass.frame, pass.now);
        look_.current = {candidate.x, candidate.y};
    }
}

void GazeDriver::Show(const FacePass& pass, const GazeSettings& settings) const
{
    const auto [ownRight, up] = look_.Shown(pass.now);
    const float upwards = up * settings.gazeFactor.x;
    const float leftwards = (pass.mirrorMotion ? ownRight : -ownRight) * settings.gazeFactor.y;

    if (!settings.rightEye && !settings.leftEye) {
        using enum BlendShapePreset;
        pass.proxy.AccumulateValue(upwards > 0 ? LookUp : LookDown, std::abs(upwards));
        pass.proxy.AccumulateValue(leftwards > 0 ? LookLeft : LookRight, std::abs(leftwards));
        return;
    }
    const Quaternion turn = Quaternion::FromAxisAngle(RightAxis, -upwards * settings.gazeStrength)
        * Quaternion::FromAxisAngle(UpAxis, -leftwards * settings.gazeStrength);
    for (Transform* eye : {settings.rightEye.Get(), settings.leftEye.Get()}) {
        if (eye)
            eye->localRotation = turn;
    }
}

} // namespace velmo

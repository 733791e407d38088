/*
 * Turns each picture into a `Face`: the follower gives landmarks, a pose is fitted to them, and
 * the straightened shape feeds the eye and expression readers. Filters and rest levels carry state
 * from picture to picture, so pictures must come once each and in order of time. A picture without
 * a face returns before any of that state changes.
 */
#include "platform/vision/face_tracker.h"

#include "platform/base/vector.h"

namespace velmo::vision {

namespace {

constexpr float ShortestStepSeconds = 0.001F;
/// How far above or below the camera, and beside it, the user's usual line of sight may pass.
constexpr float MaxUsualPitch = 25;
constexpr float MaxUsualYaw = 8;
/// Degrees from the usual pose.
constexpr float SlightNod = 6;
constexpr float DeepNod = 14;
constexpr float SlightTurn = 10;
constexpr float FarTurn = 22;

} // namespace

FaceTracker::FaceTracker(FaceModels& models, int passes)
    : follower_(models, passes)
    , usualPitch_(-MaxUsualPitch, MaxUsualPitch)
    , usualYaw_(-MaxUsualYaw, MaxUsualYaw)
    , angles_(0.4F, 0.04F)
    , position_(0.4F, 1)
    , shape_(LandmarkCount, {1, 6})
{
}

std::optional<Face> FaceTracker::Track(const GrayImage& image, double time)
{
    // The signs are tested before the casts, since a negative size would become a huge count.
    const bool whole = image.width > 0 && image.height > 0
        && image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (!whole)
        return std::nullopt;
    const std::optional<Sighting> sighting = follower_.Follow(image, time);
    if (!sighting)
        return std::nullopt;
    // Measured from the last picture that showed a face, so after a loss it spans the whole gap.
    const float seconds = std::max(ShortestStepSeconds, static_cast<float>(time - lastTime_));
    lastTime_ = time;

    const PoseFit pose = FitPose(sighting->landmarks);
    const FaceShape shape = Straighten(sighting->landmarks, pose);
    const View view{pose.angles.y, Usualness(pose.angles), seconds};

    Face face{
        .landmarks = sighting->landmarks,
        .confidence = sighting->confidence,
        .angles = angles_.Next(pose.angles, seconds),
        .position = position_.Next(Position(pose), seconds),
        .fitError = pose.error,
    };
    for (int i = 0; i < LandmarkCount; ++i)
        face.shape[i] = shape_[i].Next(shape[i], seconds);
    for (const Side side : BothSides)
        face.eyes[side] = eyes_[side].Read(image, face.landmarks, shape, view);
    face.expression = expression_.Read(face.shape, view);
    return face;
}

float FaceTracker::Usualness(Vector3 angles)
{
    // Each call feeds both rest levels, so call this just once per picture. The lower share wins:
    // a deep nod alone makes the view unusual.
    const float nod = std::abs(angles.x - usualPitch_.Next(angles.x, true));
    const float turn = std::abs(angles.y - usualYaw_.Next(angles.y, true));
    return std::min(Ramp(nod, DeepNod, SlightNod), Ramp(turn, FarTurn, SlightTurn));
}

Vector3 FaceTracker::Position(const PoseFit& pose)
{
    // The lens is unknown, so true distances are too. Measuring from the first pose keeps the moves true.
    if (!firstPose_)
        firstPose_ = pose;
    const Vector2 shift = (firstPose_->centre - pose.centre) / pose.pixelsPerDecimetre;
    // With 100 pixels per decimetre at first and 50 now, the face is twice as far away: -6 * 100 /
    // 50 = -12.
    return {shift.x, shift.y, -Face::ArmsLength * firstPose_->pixelsPerDecimetre / pose.pixelsPerDecimetre};
}

} // namespace velmo::vision

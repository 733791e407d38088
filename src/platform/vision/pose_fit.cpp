#include "platform/vision/pose_fit.h"

#include "platform/vision/average_face.h"

#include <dlib/optimization/optimization_least_squares.h>
#include <dlib/optimization/optimization_stop_strategies.h>

namespace velmo::vision {

namespace {

/// Pitch, yaw and roll in radians, then the centre and the scale in the face box. All are near 1 or below.
using Parameters = dlib::matrix<double, 6, 1>;

constexpr double DerivativeStep = 1e-3;
constexpr double SmallestGain = 1e-8;
constexpr int MaxIterations = 20;
constexpr double BoxesPerDecimetre = 0.64;
/// Beyond this the landmarks mean nothing, and straightening them would divide by next to nothing.
constexpr float MaxTurnDegrees = 70;

/// The camera faces the person, so their right is the picture's left.
Vector2 Flatten(Vector3 v)
{
    return {-v.x, -v.y};
}

Vector3 Angles(const Parameters& p)
{
    return Vector3{static_cast<float>(p(0)), static_cast<float>(p(1)), static_cast<float>(p(2))} * RadiansToDegrees;
}

Vector2 Centre(const Parameters& p)
{
    return {static_cast<float>(p(3)), static_cast<float>(p(4))};
}

/// A head is shallow against its distance from the camera, so perspective is left out.
Vector2 Project(Vector3 point, const Parameters& p)
{
    return Centre(p) + Flatten(Quaternion::FromEuler(Angles(p)) * point) * static_cast<float>(p(5));
}

/// One coordinate of one landmark.
struct Term {
    Vector3 model;
    float Vector2::*axis;
    float seen;
    float weight;
};

double Residual(const Term& term, const Parameters& p)
{
    return (Project(term.model, p).*term.axis - term.seen) * term.weight;
}

Parameters Gradient(const Term& term, const Parameters& p)
{
    const double here = Residual(term, p);
    Parameters gradient;
    for (long i = 0; i < p.size(); ++i) {
        Parameters moved = p;
        moved(i) += DerivativeStep;
        gradient(i) = (Residual(term, moved) - here) / DerivativeStep;
    }
    return gradient;
}

} // namespace

PoseFit FitPose(const Landmarks& landmarks)
{
    const Window box = FaceBox(landmarks);
    const Window upright{box.ToImage({0.5F, 0.5F}), {Length(box.step), 0}};
    std::vector<Term> terms;
    double weights = 0;
    for (int i = 0; i < LandmarkCount; ++i) {
        const float weight = Rigidity()[i];
        if (weight == 0)
            continue;
        for (const auto axis : {&Vector2::x, &Vector2::y})
            terms.push_back({AverageFace()[i], axis, upright.FromImage(landmarks[i]).*axis, weight});
        weights += weight * weight;
    }

    Parameters p;
    p = 0, 0, std::atan2(box.step.y, box.step.x), 0, 0, BoxesPerDecimetre;
    const double halfSquares = dlib::solve_least_squares_lm(
        dlib::objective_delta_stop_strategy(SmallestGain, MaxIterations), Residual, Gradient, terms, p);

    Vector3 angles = Angles(p);
    angles.x = std::clamp(angles.x, -MaxTurnDegrees, MaxTurnDegrees);
    angles.y = std::clamp(angles.y, -MaxTurnDegrees, MaxTurnDegrees);
    const double decimetresOff = std::sqrt(2 * halfSquares / weights) / p(5);
    return {angles, upright.ToImage(Centre(p)), static_cast<float>(p(5)) * upright.step.x,
            static_cast<float>(decimetresOff * 100)};
}

FaceShape Straighten(const Landmarks& landmarks, const PoseFit& pose)
{
    const Quaternion rotation = Quaternion::FromEuler(pose.angles);
    const Vector2 right = Flatten(rotation * RightAxis);
    const Vector2 up = Flatten(rotation * UpAxis);
    const Vector2 forward = Flatten(rotation * ForwardAxis);
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };

    FaceShape shape = AverageFace();
    for (int i = 0; i < LandmarkCount; ++i) {
        const Vector2 flat = (landmarks[i] - pose.centre) / pose.pixelsPerDecimetre - forward * shape[i].z;
        shape[i].x = cross(flat, up) / cross(right, up);
        shape[i].y = cross(right, flat) / cross(right, up);
    }
    return shape;
}

} // namespace velmo::vision

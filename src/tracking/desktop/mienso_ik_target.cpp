#include "tracking/desktop/mienso_ik_target.h"

#include "tracking/desktop/driver/face_channel.h"

namespace velmo {
namespace {

constexpr int PosesToInterpolate = 2;
constexpr float AveragingRate = 0.15F;
/// When the next frame is late, the motion is carried on for half an interval.
constexpr float FurthestShare = 1.5F;

/// Turns the direction and changes the length evenly; `t` is not clamped.
Vector3 SlerpVectors(Vector3 from, Vector3 to, float t)
{
    if (Normalized(from) == Vector3{} || Normalized(to) == Vector3{})
        return from + (to - from) * t;
    const Quaternion turn = SlerpUnclamped({}, Quaternion::FromTo(from, to), t);
    return turn * Normalized(from) * std::lerp(Length(from), Length(to), t);
}

float NearestTurn(float last, float current)
{
    for (const float shifted : {current - 360, current + 360}) {
        if (std::abs(shifted - last) < std::abs(current - last))
            return shifted;
    }
    return current;
}

} // namespace

Vector3 MiensoIKTarget::PrettyEuler(Vector3 last, Vector3 current)
{
    return {NearestTurn(last.x, current.x), NearestTurn(last.y, current.y), NearestTurn(last.z, current.z)};
}

void MiensoIKTarget::Calibrate()
{
    calibrate = true;
    unannounced_ = false;
}

void MiensoIKTarget::CalibrateUnannounced()
{
    calibrate = unannounced_ = true;
}

void MiensoIKTarget::Update()
{
    if (!fixedUpdate)
        Run();
}

void MiensoIKTarget::FixedUpdate()
{
    if (fixedUpdate)
        Run();
}

void MiensoIKTarget::OnDisable()
{
    // By the time it runs again, both the transform and the user's head may be anywhere.
    interpolateState = 0;
    rotationGate_ = {};
    positionGate_ = {};
}

void MiensoIKTarget::Run()
{
    std::optional<Pose> pose = TakePose();
    bool keepOffset = false;
    if (!pose || !AcceptRotation(pose->rotation) || !AcceptPosition(pose->position, keepOffset))
        return;

    UpdateRestPose(*pose, keepOffset);
    if (mirrorMotion)
        pose = {MirrorQuaternion(pose->rotation), MirrorTranslation(pose->position)};
    MoveTowards({pose->rotation * dR, (pose->position - dT) * translationScale});
    LockAxes();
    HandOver();
    if (driftBack)
        SetRestPose(Lerp(dR, Inverse(pose->rotation), driftFactor), Lerp(dT, pose->position, driftFactor));
}

auto MiensoIKTarget::TakePose() -> std::optional<Pose>
{
    if (externalTarget)
        return Pose{externalTarget->localRotation, externalTarget->localPosition};

    const Mienso::Frame frame = mienso->GetFittingData(faceId);
    if (!frame)
        return std::nullopt;
    if (frame->time <= updated) {
        Interpolate();
        return std::nullopt;
    }
    updated = frame->time;
    if (++trackingFrames < skipFirst)
        return std::nullopt;
    const Quaternion raw = frame->rawQuaternion;
    return Pose{Normalized(Quaternion{-raw.y, -raw.x, raw.z, raw.w}), Scale(frame->translation, {-1, 1, -1}),
                IsTurnedSideways(*frame) ? frame->rawEuler.y : 0};
}

bool MiensoIKTarget::AcceptRotation(Quaternion rotation)
{
    const auto isJump = [this](Quaternion a, Quaternion b) { return AngleBetween(a, b) >= outlierThresholdAngle; };
    const bool skip = rotationGate_.Judge(rotation, isJump, GetWorld().Time(), outlierSkipPeriod)
        == OutlierGate<Quaternion>::Verdict::Skip;
    if (skip)
        ++outlierSkips;
    return !skip;
}

bool MiensoIKTarget::AcceptPosition(Vector3 position, bool& keepOffset)
{
    using enum OutlierGate<Vector3>::Verdict;
    const auto isJump = [this](Vector3 a, Vector3 b) { return Length(b - a) > outlierThresholdDistance; };
    const auto verdict = positionGate_.Judge(position, isJump, GetWorld().Time(), outlierSkipPeriodDistance);
    if (verdict == Skip)
        ++outlierSkipsDistance;
    if (verdict == UseAsNewReference && outlierRecalibrate) {
        calibrate = true;
        ++outlierCalibrations;
        keepOffset = outlierKeepOffset;
    }
    return verdict != Skip;
}

void MiensoIKTarget::UpdateRestPose(Pose pose, bool keepOffset)
{
    const bool sourceChanged = std::exchange(lastExternalTarget, externalTarget) != externalTarget;
    const bool calibrating = std::exchange(calibrate, false) || sourceChanged;
    if (calibrating) {
        const float lookingAway = std::exchange(unannounced_, false) ? pose.sidewaysTurn : 0;
        SetRestPose(Inverse(Quaternion::FromAxisAngle(UpAxis, -lookingAway) * pose.rotation), pose.position);
        positionGate_.Accept(pose.position);
        // A fresh rest pose is not mirrored, whatever the one before it was.
        lastMirror = false;
    }
    if (std::exchange(lastMirror, mirrorMotion) != mirrorMotion) {
        dR = Inverse(MirrorQuaternion(Inverse(dR)));
        dT = MirrorTranslation(dT);
    }
    if (keepOffset) {
        dR = dR * GetTransform().localRotation;
        dT -= GetTransform().localPosition;
    }
}

void MiensoIKTarget::SetRestPose(Quaternion inverseRotation, Vector3 translation)
{
    dR = inverseRotation;
    dT = translation;
    rotationOffset = dR.EulerAngles();
    translationOffset = dT;
}

void MiensoIKTarget::MoveTowards(Pose pose)
{
    // The glide under way takes this step too. Otherwise the head would stand still in every step that brings a
    // frame, and so for good on a display that is no faster than the tracker.
    ShowInterpolated();
    if (interpolateState == PosesToInterpolate)
        avgInterps = Lerp(avgInterps, static_cast<float>(interpolationCount), AveragingRate);
    interpolationCount = 0;
    averageInterpolations = avgInterps;

    Transform& transform = GetTransform();
    lastT = transform.localPosition;
    lastR = transform.localRotation;
    const Pose filtered{FilterRot(lastR, pose.rotation), FilterPos(lastT, pose.position)};
    currentT = interpolateState == 0 ? pose.position : filtered.position;
    currentR = interpolateState == 0 ? pose.rotation : filtered.rotation;
    interpolateState = std::min(interpolateState + 1, PosesToInterpolate);

    if (interpolate) {
        Interpolate();
    } else {
        transform.localPosition = filtered.position;
        transform.localRotation = filtered.rotation;
    }
}

void MiensoIKTarget::Interpolate()
{
    if (ShowInterpolated())
        ++interpolationCount;
}

bool MiensoIKTarget::ShowInterpolated()
{
    if (!interpolate || interpolateState < PosesToInterpolate)
        return false;
    const float t = std::min(static_cast<float>(interpolationCount) / std::max(avgInterps, 1.0F), FurthestShare);
    GetTransform().localPosition = SlerpVectors(lastT, currentT, t);
    GetTransform().localRotation = SlerpUnclamped(lastR, currentR, t);
    return true;
}

void MiensoIKTarget::LockAxes()
{
    for (Vector3* position : {&currentT, &GetTransform().localPosition}) {
        if (preventHorizontalMotion)
            position->x = 0;
        if (preventVerticalMotion)
            position->y = 0;
        if (preventDepthMotion)
            position->z = 0;
    }
    if (preventRotation)
        currentR = {};
}

void MiensoIKTarget::HandOver() const
{
    if (!kinematicInterpolation || &kinematicInterpolation->Object() == &Object())
        return;
    if (interpolate)
        kinematicInterpolation->UpdateKI(updated, currentT, currentR);
    else
        kinematicInterpolation->UpdateKI(updated, GetTransform().localPosition, GetTransform().localRotation);
}

} // namespace velmo

#pragma once

#include "tracking/desktop/mienso.h"
#include "tracking/desktop/mienso_kinematic_interpolation.h"
#include "tracking/desktop/outlier_gate.h"

namespace velmo {

/// Moves its own transform as the tracked head moves away from a calibrated rest pose. The parent's frame is the
/// avatar's: x to its right, z forward. Angles are in degrees and periods in seconds.
class MiensoIKTarget : public Component {
public:
    Handle<Mienso> mienso;
    /// An optional follower on another object, which gets every new pose.
    Handle<MiensoKinematicInterpolation> kinematicInterpolation;
    /// While set, its local pose is followed in place of the tracker's.
    Handle<Transform> externalTarget;
    /// The first tracker frame that is used, counting from 1.
    int skipFirst = 5;
    /// The next accepted pose becomes the rest pose.
    bool calibrate = true;
    int faceId = 0;

    bool preventVerticalMotion = false;
    bool preventDepthMotion = false;
    bool preventHorizontalMotion = false;
    bool preventRotation = false;
    bool mirrorMotion = false;
    float translationScale = 0.3F;
    /// The weight of the previous pose, 0 to 1.
    float smooth = 0.2F;
    bool interpolate = true;
    bool fixedUpdate = false;
    /// Lets the rest pose follow the head, by `driftFactor` of the way per tracker frame.
    bool driftBack = false;
    float driftFactor = 0.005F;

    float outlierThresholdAngle = 35;
    float outlierSkipPeriod = 0.4F;
    float outlierThresholdDistance = 2;
    float outlierSkipPeriodDistance = 0.4F;
    /// Calibrates again when the head has jumped and stayed there; `outlierKeepOffset` then keeps the shown pose.
    bool outlierRecalibrate = false;
    bool outlierKeepOffset = false;

    /// For display only.
    int trackingFrames = 0;
    Vector3 rotationOffset{0, 0, -90};
    Vector3 translationOffset;
    float averageInterpolations = 0;
    int outlierSkips = 0;
    int outlierSkipsDistance = 0;
    int outlierCalibrations = 0;

    void Calibrate();
    /// For a moment that the user has not chosen: a head that is turned far sideways is then taken to be looking away,
    /// and its rest pose faces the camera.
    void CalibrateUnannounced();
    void SetPreventVerticalMotion(bool value) { preventVerticalMotion = value; }

    static Quaternion MirrorQuaternion(Quaternion q) { return {-q.x, q.y, q.z, -q.w}; }
    static Vector3 MirrorTranslation(Vector3 v) { return {-v.x, v.y, v.z}; }
    /// Adds or takes a full turn on each axis where that brings `current` nearer to `last`.
    static Vector3 PrettyEuler(Vector3 last, Vector3 current);

    Vector3 FilterPos(Vector3 a, Vector3 b) const { return Lerp(a, b, 1 - smooth); }
    Quaternion FilterRot(Quaternion a, Quaternion b) const { return Lerp(a, b, 1 - smooth); }

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    FrameOrder Order() const override { return FrameOrder::Earliest; }

private:
    struct Pose {
        Quaternion rotation;
        Vector3 position;
        /// The degrees by which the head is turned to its right, if it is turned far; otherwise 0.
        float sidewaysTurn = 0;
    };

    void Run();
    std::optional<Pose> TakePose();
    bool AcceptRotation(Quaternion rotation);
    /// Sets `keepOffset` when this position calls for a calibration that keeps the shown pose.
    bool AcceptPosition(Vector3 position, bool& keepOffset);
    void UpdateRestPose(Pose pose, bool keepOffset);
    void MoveTowards(Pose pose);
    void Interpolate();
    /// False when there is nothing to interpolate.
    bool ShowInterpolated();
    void LockAxes();
    void HandOver() const;
    void SetRestPose(Quaternion inverseRotation, Vector3 translation);

    /// The tracker's time of the last frame taken.
    double updated = 0;
    /// The inverse of the rest rotation, and the rest translation.
    Quaternion dR = Quaternion::FromAxisAngle(ForwardAxis, -90);
    Vector3 dT;
    bool unannounced_ = false;
    bool lastMirror = false;
    Handle<Transform> lastExternalTarget;

    /// Steps since the last accepted pose, and their running average.
    int interpolationCount = 1;
    float avgInterps = 1;
    /// Accepted poses, counted up to 2.
    int interpolateState = 0;
    Quaternion lastR;
    Vector3 lastT;
    Quaternion currentR;
    Vector3 currentT;

    OutlierGate<Quaternion> rotationGate_;
    OutlierGate<Vector3> positionGate_;
};

} // namespace velmo

#pragma once

#include "tracking/avatar/avatar_face_tracker.h"
#include "tracking/mobile/clips.h"
#include "tracking/mobile/mesh_messages.h"
#include "tracking/mobile/tracking_display.h"

namespace velmo {

class ExecFromMLKitPlugin;

/// Moves the own avatar's head, lids and mouth after the face mesh. It works only when landmarks arrive.
class FaceTrackingManager : public AvatarFaceTracker {
public:
    /// Gaps between the lids and between the lips, in landmark units at a face distance of 1.
    float EyeOpenThreshold = 35;
    float EyeCloseThreshold = 5;
    float MouthOpenThreshold = 120;
    float MouthCloseThreshold = 5;
    /// The share of the remaining distance that each message leaves, for the lids and for the head.
    float EyeSmooth = 0.25F;
    float Smooth = 0.5F;
    /// Must stay below 2.
    float MovementMultiplier = 1;
    bool mirror = true;
    int androidFPS = 30;
    bool EnableBlinkAndMouthTracking = true;
    bool isShowLog = false;

    Handle<BlendShapeProxy> blendShapeProxy;
    Handle<Transform> leftEye;
    Handle<Transform> rightEye;
    Handle<ExecFromMLKitPlugin> execFromMLKitPlugin;
    Handle<TrackingDisplay> trackingUIManager;
    Handle<Transform> headIKTarget;

    void OnChangeAvatar(Handle<BlendShapeProxy> proxy, Handle<Transform> left, Handle<Transform> right) override;
    void SetFacePaused(bool paused) override { EnableBlinkAndMouthTracking = !paused; }

    /// Whether landmarks have come in the last two seconds.
    bool SeesFace() const;

    /// Makes the head's present pose the avatar's rest pose.
    void Calibration();
    void SwitchMirror();
    /// Also converts the present pose to the new scale, so that a calibration may follow at once.
    void SetMovementMultiplier(float value);

    void UpdateAvatarTransform(const Transform& carrier);
    void UpdateBlendShape(const MeshLandmarks& landmarks);

private:
    void Start() override;

    Clips& Clip(std::string_view name);
    Vector3 Mirrored(Vector3 value, Vector3 signs) const;
    void UpdateBlinks(const MeshLandmarks& landmarks, float faceDistance);
    void UpdateMouth(const MeshLandmarks& landmarks, float faceDistance);

    Vector3 rotationtTrackingValue;
    Vector3 positionTrackingValue;
    Vector3 calibrationRotationOffset;
    Vector3 calibrationPositionOffset;
    Vector3 currentPosition;
    float currentXRot = 0;
    float currentYRot = 0;
    float currentZRot = 0;
    float currentBlinkL = 1;
    float currentBlinkR = 1;
    double faceSeenUntil_ = 0;

    std::vector<Clips> clips = MakeFaceClips();
    Clips& eyeBlinkLeft = Clip("EyeBlinkLeft");
    Clips& eyeBlinkRight = Clip("EyeBlinkRight");
    Clips& jawOpen = Clip("JawOpen");
};

} // namespace velmo

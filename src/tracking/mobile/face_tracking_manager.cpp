#include "tracking/mobile/face_tracking_manager.h"

#include "tracking/mobile/exec_from_ml_kit_plugin.h"

namespace velmo {

using namespace face_mesh;

namespace {

constexpr Vector3 MirrorPosition{-1, 1, 1};
constexpr Vector3 MirrorAngles{1, -1, -1};

} // namespace

void FaceTrackingManager::Start()
{
    GetTransform().localPosition = {};
    GetWorld().screen.targetFrameRate = androidFPS;
}

Clips& FaceTrackingManager::Clip(std::string_view name)
{
    return *std::ranges::find(clips, name, &Clips::Name);
}

void FaceTrackingManager::OnChangeAvatar(Handle<BlendShapeProxy> proxy, Handle<Transform> left, Handle<Transform> right)
{
    blendShapeProxy = std::move(proxy);
    leftEye = std::move(left);
    rightEye = std::move(right);
}

void FaceTrackingManager::Calibration()
{
    calibrationRotationOffset = rotationtTrackingValue;
    calibrationPositionOffset = positionTrackingValue;
}

void FaceTrackingManager::SwitchMirror()
{
    mirror = !mirror;
    // What was stored is mirrored along, or a calibrated head would come to rest askew by twice its offset.
    for (Vector3* position : {&positionTrackingValue, &calibrationPositionOffset})
        *position = Scale(*position, MirrorPosition);
    for (Vector3* angles : {&rotationtTrackingValue, &calibrationRotationOffset})
        *angles = Scale(*angles, MirrorAngles);
}

void FaceTrackingManager::SetMovementMultiplier(float value)
{
    MovementMultiplier = value;
    if (const std::optional<Vector3> position = execFromMLKitPlugin->GetPosition())
        positionTrackingValue = Mirrored(*position, MirrorPosition);
}

Vector3 FaceTrackingManager::Mirrored(Vector3 value, Vector3 signs) const
{
    return mirror ? Scale(value, signs) : value;
}

void FaceTrackingManager::UpdateAvatarTransform(const Transform& carrier)
{
    const float share = Clamp01(1 - Smooth);

    positionTrackingValue = Mirrored(carrier.localPosition, MirrorPosition);
    currentPosition = Lerp(currentPosition, positionTrackingValue - calibrationPositionOffset, share);
    headIKTarget->localPosition = currentPosition;

    rotationtTrackingValue = Mirrored(Scale(carrier.LocalEulerAngles(), {-1, -1, 1}), MirrorAngles);
    const Vector3 target = rotationtTrackingValue - calibrationRotationOffset;
    currentXRot += DeltaDegrees(currentXRot, target.x) * share;
    currentYRot += DeltaDegrees(currentYRot, target.y) * share;
    currentZRot += DeltaDegrees(currentZRot, target.z) * share;
    headIKTarget->SetLocalEulerAngles({currentXRot, currentYRot, currentZRot});
}

bool FaceTrackingManager::SeesFace() const
{
    return GetWorld().Time() < faceSeenUntil_;
}

void FaceTrackingManager::UpdateBlendShape(const MeshLandmarks& landmarks)
{
    constexpr double FaceMemorySeconds = 2;
    faceSeenUntil_ = GetWorld().Time() + FaceMemorySeconds;
    const float boxBottom = execFromMLKitPlugin->boudingBox.z;
    const float faceDistance = Clamp01((boxBottom - 1) * 0.25F);
    if (isShowLog)
        log::Info("Z: {0}, FaceDistance: {1}", boxBottom, faceDistance);
    trackingUIManager->UpdateFaceDistance(faceDistance);

    UpdateBlinks(landmarks, faceDistance);
    UpdateMouth(landmarks, faceDistance);
    // There is no avatar for a moment between the preview and the room.
    if (EnableBlinkAndMouthTracking && blendShapeProxy) {
        blendShapeProxy->ImmediatelySetValue(BlendShapePreset::Blink_L, eyeBlinkLeft.Value);
        blendShapeProxy->ImmediatelySetValue(BlendShapePreset::Blink_R, eyeBlinkRight.Value);
        blendShapeProxy->ImmediatelySetValue(BlendShapePreset::O, jawOpen.Value);
    }
}

void FaceTrackingManager::UpdateBlinks(const MeshLandmarks& landmarks, float faceDistance)
{
    const float open = faceDistance * EyeOpenThreshold;
    const float closed = faceDistance * EyeCloseThreshold;
    const float right = Ramp(landmarks[RightLowerLid].y - landmarks[RightUpperLid].y, open, closed);
    const float left = Ramp(landmarks[LeftLowerLid].y - landmarks[LeftUpperLid].y, open, closed);
    if (isShowLog) {
        log::Info("FaceDistance : {0}, Open {1}, Close {2}, normalizeR {3}, normalizeL {4}", faceDistance, open, closed,
                  right, left);
    }

    // The lids always move as in a mirror, one message behind.
    eyeBlinkLeft.Value = currentBlinkR;
    eyeBlinkRight.Value = currentBlinkL;
    currentBlinkL = Lerp(currentBlinkL, left, 1 - EyeSmooth);
    currentBlinkR = Lerp(currentBlinkR, right, 1 - EyeSmooth);
}

void FaceTrackingManager::UpdateMouth(const MeshLandmarks& landmarks, float faceDistance)
{
    const float gap = landmarks[LowerLip].y - landmarks[UpperLip].y;
    const float open = faceDistance * MouthOpenThreshold;
    const float closed = faceDistance * MouthCloseThreshold;
    jawOpen.Value = Ramp(gap, closed, open);
    if (isShowLog) {
        log::Info("LipsDistance : {0}, MouthOpenValue : {1}, MouthCloseValue : {2}, MouthOpen : {3}", gap, open, closed,
                  jawOpen.Value);
    }
}

} // namespace velmo

#include "tracking/mobile/exec_from_ml_kit_plugin.h"

#include "tracking/mobile/face_tracking_manager.h"

namespace velmo {

using namespace face_mesh;

namespace {

constexpr float BoxUnit = 200;
constexpr float BoxTop = 1.5F;
/// Picture units to the metre, at a movement multiplier of 1.
constexpr float UnitsPerMetre = 500;
/// Where a head in the picture's top left corner would be.
constexpr Vector3 PictureCorner{0.4F, 0.8F, 0};

Vector3 MiddleOfHead(const MeshLandmarks& landmarks)
{
    Vector3 sum;
    for (std::size_t i = 0; i < std::size(RightSide); ++i)
        sum += landmarks[RightSide[i]] + landmarks[LeftSide[i]];
    return sum / (2 * std::size(RightSide));
}

} // namespace

void ExecFromMLKitPlugin::ReceiveAllVertex(std::string_view text)
{
    const std::optional<MeshLandmarks> landmarks = ParseLandmarks(text);
    if (!landmarks)
        return log::Error("頂点情報が正しく取得できていない");

    headInPicture_ = MiddleOfHead(*landmarks);
    Transform& carrier = GetTransform();
    carrier.localPosition = *GetPosition();
    carrier.SetLocalEulerAngles(GetRotation(*landmarks));
    faceTrackingManager->UpdateAvatarTransform(carrier);
    faceTrackingManager->UpdateBlendShape(*landmarks);
    if (trackingUIManager->FailedFaceDetection())
        trackingUIManager->SetFailedFaceDetection(false);
}

void ExecFromMLKitPlugin::OnChangeBoundingBox(std::string_view text)
{
    const std::optional<FaceRectangle> face = ParseFaceRectangle(text);
    if (!face)
        return log::Error("顔の矩形が正しく取得できていない");
    boudingBox = {face->left / BoxUnit, BoxTop - face->top / BoxUnit, face->bottom / BoxUnit};
}

void ExecFromMLKitPlugin::OutputLog(std::string_view text) const
{
    if (isShowLog)
        log::Info("{}", text);
}

void ExecFromMLKitPlugin::OutputLogError(std::string_view text) const
{
    if (isShowLog)
        log::Error("{}", text);
    trackingUIManager->SetFailedFaceDetection(true);
}

bool ExecFromMLKitPlugin::Receive(std::string_view message, std::string_view text)
{
    if (message == "ReceiveAllVertex")
        ReceiveAllVertex(text);
    else if (message == "OnChangeBoundingBox")
        OnChangeBoundingBox(text);
    else if (message == "OutputLog")
        OutputLog(text);
    else if (message == "OutputLogError")
        OutputLogError(text);
    else
        return false;
    return true;
}

std::optional<Vector3> ExecFromMLKitPlugin::GetPosition() const
{
    if (!headInPicture_)
        return std::nullopt;
    const float unitsPerMetre = (2 - faceTrackingManager->MovementMultiplier) * UnitsPerMetre;
    return PictureCorner + Scale(*headInPicture_, {-1, -1, 1}) / unitsPerMetre;
}

Vector3 ExecFromMLKitPlugin::GetRotation(const MeshLandmarks& landmarks)
{
    const Vector3 side = Normalized(landmarks[RightCheek] - landmarks[LeftCheek]);
    const Vector3 eyes = (landmarks[RightLowerLid] + landmarks[LeftLowerLid]) / 2;
    const Vector3 down = Normalized(landmarks[Nose] - eyes);
    const Vector3 angles = Quaternion::LookRotation(-down, Normalized(Cross(side, down))).EulerAngles();
    return {NoseSlopeDegrees - angles.x, -angles.y, angles.z + 180};
}

} // namespace velmo
